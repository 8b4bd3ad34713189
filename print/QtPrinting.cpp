#include "print/QtPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <type_traits>

#include "common/PrintModule.h"

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer, QString pdfPath)
    : printer_(std::move(printer)), pdfPath_(std::move(pdfPath)), font_(QStringLiteral("Arial"), 10) {
  // Positions are measured from the paper's corner, so a one-inch margin is one inch of paper.
  printer_->setFullPage(true);
}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

bool PrinterSurface::Begin(const QString& documentName) {
  printer_->setDocName(documentName);
  if (!pdfPath_.isEmpty()) {
    // A file left from an earlier try must not pass for this one.
    QFile::remove(pdfPath_);
  }
  if (!painter_.begin(printer_.get())) return false;
  ApplyFont();
  return true;
}

double PrinterSurface::Resolution() const { return printer_->resolution(); }

double PrinterSurface::PageWidth() const { return printer_->pageLayout().fullRectPoints().width() / 72.0; }

double PrinterSurface::PageHeight() const { return printer_->pageLayout().fullRectPoints().height() / 72.0; }

void PrinterSurface::ApplyFont() {
  if (painter_.isActive()) painter_.setFont(font_);
}

void PrinterSurface::SetFont(const QString& family, double pointSize, bool bold) {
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
  return QFontMetricsF(font_, printer_.get()).horizontalAdvance(text) / Resolution();
}

double PrinterSurface::TextHeight() const { return QFontMetricsF(font_, printer_.get()).lineSpacing() / Resolution(); }

void PrinterSurface::DrawText(double x, double y, const QString& text) {
  if (!painter_.isActive()) return;
  const double dpi = Resolution();
  const QFontMetricsF metrics(font_, printer_.get());
  painter_.drawText(QPointF(x * dpi, y * dpi + metrics.ascent()), text);
}

void PrinterSurface::NewPage() {
  if (painter_.isActive()) printer_->newPage();
}

bool PrinterSurface::EndDoc() {
  if (!painter_.isActive()) return false;
  const bool ended = painter_.end();
  if (!ended || printer_->printerState() == QPrinter::Error) return false;
  if (!pdfPath_.isEmpty()) {
    const QFileInfo written(pdfPath_);
    return written.isFile() && written.size() > 0;
  }
  return true;
}

std::unique_ptr<PageSurface> QPrinterService::DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat) return nullptr;
  return std::make_unique<PrinterSurface>(std::move(printer), QString());
}

std::unique_ptr<PageSurface> QPrinterService::PdfFile(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return std::make_unique<PrinterSurface>(std::move(printer), path);
}

extern "C" Q_DECL_EXPORT PrintService* VarnholtCreatePrintService() {
  // The type must match what the program expects of the symbol.
  static_assert(std::is_same_v<decltype(&VarnholtCreatePrintService), CreatePrintServiceFunction>);
  return new QPrinterService;
}
