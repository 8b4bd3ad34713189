#include "common/QtPrintService.h"

#include <cstdio>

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
  if (tried_) return module_.get();
  tried_ = true;
  QStringList why;
  const auto create = reinterpret_cast<CreatePrintServiceFunction>(
      ResolveModuleEntry(kPrintModuleName, kCreatePrintServiceSymbol, folders_ ? *folders_ : ModuleFolders(), &why));
  if (create) module_.reset(create());
  if (module_) return module_.get();
  if (create) why << QStringLiteral("its service could not be made");
  std::fprintf(stderr, "Varnholt: printing is not available: %s\n", qPrintable(why.join(QStringLiteral("; "))));
  return nullptr;
}

std::unique_ptr<PageSurface> QtPrintService::DefaultPrinter() {
  PrintService* module = Module();
  return module ? module->DefaultPrinter() : nullptr;
}

std::unique_ptr<PageSurface> QtPrintService::PdfFile(const QString& path) {
  PrintService* module = Module();
  return module ? module->PdfFile(path) : std::make_unique<UnavailablePage>();
}
