#pragma once
// The printer and PDF files, from the print module (libvarnholt_print.so), loaded on the first
// request so that start-up maps none of the print system. Without the module there is no
// printer and no PDF file can be written, and the console says why, once.

#include <QStringList>
#include <memory>
#include <optional>

#include "common/Services.h"

class QtPrintService : public PrintService {
 public:
  QtPrintService() = default;
  explicit QtPrintService(QStringList folders) : folders_(std::move(folders)) {}
  ~QtPrintService() override;

  std::unique_ptr<PageSurface> DefaultPrinter() override;
  std::unique_ptr<PageSurface> PdfFile(const QString& path) override;

 private:
  PrintService* Module();

  std::optional<QStringList> folders_;  // ModuleFolders() when not given
  bool tried_ = false;
  std::unique_ptr<PrintService> module_;
};
