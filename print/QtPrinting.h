#pragma once
// Printed pages through Qt: the system's default printer, or a PDF file. Built into the print
// module (libvarnholt_print.so) only; the program reaches it through QtPrintService.

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>

#include "common/Services.h"

class QPageLayout;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class PrinterSurface : public PageSurface {
 public:
  // Pages for a printer.
  explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
  // A PDF file at `pdfPath` with the printer's paper and resolution. It is written to a scratch
  // file beside it and put in its place only once written completely, so a full disk leaves
  // the old file as it was.
  PrinterSurface(const QString& pdfPath, const QPageLayout& paper, int resolution);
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
  QString Problem() const override { return problem_; }

 private:
  QPagedPaintDevice& Device() const;
  double Resolution() const;
  void ApplyFont();
  bool FinishPdf(bool ended);
  bool Refuse(const QString& why);

  std::unique_ptr<QPrinter> printer_;
  QString pdfPath_;
  QFile scratch_;
  std::unique_ptr<QPdfWriter> pdf_;
  QString problem_;
  QPainter painter_;
  QFont font_;
};

class QPrinterService : public PrintService {
 public:
  std::unique_ptr<PageSurface> DefaultPrinter() override;
  std::unique_ptr<PageSurface> PdfFile(const QString& path) override;
};
