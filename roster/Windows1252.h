#pragma once
// The single-byte code page of the player file's names, so that files written on Windows
// read back with the same letters. Our own table: no converter library is assumed.

#include <QByteArray>
#include <QString>

namespace Windows1252 {

// Every byte decodes to one character; the five bytes the code page leaves unassigned
// become the control character of the same number, so decoding and encoding are lossless.
QString Decode(const char* bytes, int length);

// True when every character of `text` has a byte of its own.
bool CanEncode(const QString& text);

// One byte per character; a character without a byte becomes '?'.
QByteArray Encode(const QString& text);

}  // namespace Windows1252
