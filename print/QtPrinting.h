#pragma once
// Printed pages through Qt: the system's default printer, or a PDF file. Built into the print
// module (libvarnholt_print.so) only; the program reaches it through QtPrintService.

#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>

#include "common/Services.h"

class QPrinter;

class PrinterSurface : public PageSurface {
 public:
  // `pdfPath` is the file a PDF printer writes, empty for a real printer.
  PrinterSurface(std::unique_ptr<QPrinter> printer, QString pdfPath);
  ~PrinterSurface() override;

  bool Begin(const QString& documentName) override;
  double PageWidth() const override;
  double PageHeight() const override;
  void SetFont(const QString& family, double pointSize, bool bold) override;
  void SetUnderline(bool underline) override;
  double TextWidth(const QString& text) const override;
  double TextHeight() const override;
  void DrawText(double x, double y, const QString& text) override;
  void NewPage() override;
  bool EndDoc() override;

  QPrinter& Printer() const { return *printer_; }

 private:
  double Resolution() const;
  void ApplyFont();

  std::unique_ptr<QPrinter> printer_;
  QString pdfPath_;
  QPainter painter_;
  QFont font_;
};

class QPrinterService : public PrintService {
 public:
  std::unique_ptr<PageSurface> DefaultPrinter() override;
  std::unique_ptr<PageSurface> PdfFile(const QString& path) override;
};
