#include "common/QtPrintService.h"

#include <utility>

#include "common/ModuleSearch.h"
#include "common/PrintModule.h"

namespace {

// The page handed out when the print module is missing: it never starts, so the caller reports
// the file it could not write.
class UnavailablePage : public PageSurface {
 public:
  bool Begin(const QString&) override { return false; }
  double PageWidth() const override { return 0; }
  double PageHeight() const override { return 0; }
  void SetFont(const QString&, double, bool) override {}
  void SetUnderline(bool) override {}
  double TextWidth(const QString&) const override { return 0; }
  double TextHeight() const override { return 0; }
  void DrawText(double, double, const QString&) override {}
  void NewPage() override {}
  bool EndDoc() override { return false; }
};

}  // namespace

// The module's service goes first; the library itself is never unloaded.
QtPrintService::~QtPrintService() = default;

PrintService* QtPrintService::Module() {
  if (std::exchange(tried_, true)) return module_.get();
  module_.reset(MakeModuleService<PrintService>(kPrintModuleName, kCreatePrintServiceSymbol,
                                                folders_ ? *folders_ : ModuleFolders(), "printing is not available"));
  return module_.get();
}

std::unique_ptr<PageSurface> QtPrintService::DefaultPrinter() {
  PrintService* module = Module();
  return module ? module->DefaultPrinter() : nullptr;
}

std::unique_ptr<PageSurface> QtPrintService::PdfFile(const QString& path) {
  PrintService* module = Module();
  return module ? module->PdfFile(path) : std::make_unique<UnavailablePage>();
}
