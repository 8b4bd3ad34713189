/*
 * Draws pages with one QPainter on either a QPrinter or a QPdfWriter; each constructor sets one of
 * the two pointers, and Device picks it. Callers work in inches, which Resolution converts to
 * device units. Begin must succeed before anything is drawn, and EndDoc closes the document; for a
 * PDF it also moves the scratch file to its final name. A failure in Begin or FinishPdf goes
 * through Refuse, which removes the scratch file and keeps the reason for Problem.
 */
#include "print/QtPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <unistd.h>

#include "common/PrintModule.h"

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), font_(QStringLiteral("Arial"), 10) {
  // Positions are measured from the paper's corner, so a one-inch margin is one inch of paper.
  printer_->setFullPage(true);
}

PrinterSurface::PrinterSurface(const QString& pdfPath, const QPageLayout& paper, int resolution)
    : pdfPath_(pdfPath), font_(QStringLiteral("Arial"), 10) {
  const QFileInfo target(pdfPath);
  // The scratch file sits in the target's own directory so that the rename stays on one file
  // system; out/a.pdf in process 42 gives out/.a.pdf.42.part.
  scratch_.setFileName(target.path() + QStringLiteral("/.%1.%2.part").arg(target.fileName()).arg(::getpid()));
  pdf_ = std::make_unique<QPdfWriter>(&scratch_);
  pdf_->setResolution(resolution);
  // The whole paper is drawn on, as on a printer set to full page.
  pdf_->setPageLayout(QPageLayout(paper.pageSize(), paper.orientation(), QMarginsF()));
}

// The painter has to end while its device still exists. After a successful EndDoc the scratch name
// is gone from the disk, so only an unfinished document is removed.
PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) painter_.end();
  if (pdf_ && scratch_.exists()) scratch_.remove();
}

QPagedPaintDevice& PrinterSurface::Device() const {
  if (printer_) return *printer_;
  return *pdf_;
}

bool PrinterSurface::Refuse(const QString& why) {
  problem_ = why;
  if (pdf_) {
    scratch_.close();
    scratch_.remove();
  }
  return false;
}

bool PrinterSurface::Begin(const QString& documentName) {
  if (printer_) {
    printer_->setDocName(documentName);
  } else {
    pdf_->setTitle(documentName);
    // The name is this process's own: what lies there was left by a crash of an earlier one.
    QFile::remove(scratch_.fileName());
    if (!scratch_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return Refuse(QStringLiteral("%1: %2").arg(scratch_.fileName(), scratch_.errorString()));
  }
  if (!painter_.begin(&Device())) return Refuse(QString());
  ApplyFont();
  return true;
}

bool PrinterSurface::FinishPdf(bool ended) {
  if (!ended) return Refuse(QStringLiteral("The document could not be finished."));
  // Every write went into the file: a full disk shows here, not as a cut-off file.
  if (!scratch_.flush() || scratch_.error() != QFileDevice::NoError) return Refuse(scratch_.errorString());
  // The data must be on the disk before the rename; otherwise a crash could leave the new name on
  // an incomplete file.
  if (::fsync(scratch_.handle()) != 0) return Refuse(QString::fromLocal8Bit(std::strerror(errno)));
  scratch_.close();
  if (scratch_.error() != QFileDevice::NoError) return Refuse(scratch_.errorString());
  // std::rename replaces an existing target in one step on POSIX, where QFile::rename refuses to
  // overwrite.
  if (std::rename(QFile::encodeName(scratch_.fileName()).constData(), QFile::encodeName(pdfPath_).constData()) != 0)
    return Refuse(QString::fromLocal8Bit(std::strerror(errno)));
  return true;
}

double PrinterSurface::Resolution() const { return printer_ ? printer_->resolution() : pdf_->resolution(); }

// Points are 1/72 inch: a width of 612 points gives 8.5 inches.
double PrinterSurface::PageWidth() const { return Device().pageLayout().fullRectPoints().width() / 72.0; }

double PrinterSurface::PageHeight() const { return Device().pageLayout().fullRectPoints().height() / 72.0; }

void PrinterSurface::ApplyFont() {
  if (painter_.isActive()) painter_.setFont(font_);
}

void PrinterSurface::SetFont(const QString& family, double pointSize, bool bold) {
  // A fresh QFont also drops the underline, so SetUnderline has to follow SetFont.
  font_ = QFont(family);
  font_.setPointSizeF(pointSize);
  font_.setBold(bold);
  font_.setItalic(false);
  ApplyFont();
}

void PrinterSurface::SetUnderline(bool underline) {
  font_.setUnderline(underline);
  ApplyFont();
}

double PrinterSurface::TextWidth(const QString& text) const {
  return QFontMetricsF(font_, &Device()).horizontalAdvance(text) / Resolution();
}

double PrinterSurface::TextHeight() const { return QFontMetricsF(font_, &Device()).lineSpacing() / Resolution(); }

void PrinterSurface::DrawText(double x, double y, const QString& text) {
  if (!painter_.isActive()) return;
  const double dpi = Resolution();
  const QFontMetricsF metrics(font_, printer_.get());
  painter_.drawText(QPointF(x * dpi, y * dpi + metrics.ascent()), text);
}

void PrinterSurface::NewPage() {
  if (painter_.isActive()) Device().newPage();
}

bool PrinterSurface::EndDoc() {
  if (!painter_.isActive()) return false;
  // Ending the painter makes QPdfWriter write the end of the document, so this comes before
  // FinishPdf flushes and renames.
  const bool ended = painter_.end();
  if (pdf_) return FinishPdf(ended);
  return ended && printer_->printerState() != QPrinter::Error;
}

std::unique_ptr<PageSurface> QPrinterService::DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  // QPrinter falls back to PDF output when it cannot use the named printer; that counts as having
  // no printer.
  if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat) return nullptr;
  return std::make_unique<PrinterSurface>(std::move(printer));
}

std::unique_ptr<PageSurface> QPrinterService::PdfFile(const QString& path) {
  // The paper and resolution a PDF printer would use, so the file pages like a printout.
  QPrinter paper(QPrinter::HighResolution);
  paper.setOutputFormat(QPrinter::PdfFormat);
  return std::make_unique<PrinterSurface>(path, paper.pageLayout(), paper.resolution());
}

// C linkage keeps the symbol unmangled for lookup by name. The function keeps no pointer to the
// object, so the caller has to own it.
extern "C" Q_DECL_EXPORT PrintService* VarnholtCreatePrintService() {
  // The type must match what the program expects of the symbol.
  static_assert(std::is_same_v<decltype(&VarnholtCreatePrintService), CreatePrintServiceFunction>);
  return new QPrinterService;
}
