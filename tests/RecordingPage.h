#pragma once
// A page surface that records what is printed where, with a fixed width per character and a
// fixed line height, so that positions come out exact.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "common/Services.h"

struct PrintedText {
  int page = 1;
  float x = 0;
  float y = 0;
  QString text;
  bool underlined = false;
};

class RecordingPage : public PageSurface {
 public:
  double charWidth = 0.125;
  double lineHeight = 0.25;
  bool beginSucceeds = true;
  bool endSucceeds = true;

  bool begun = false;
  bool ended = false;
  QString documentName;
  QString fontFamily;
  double fontSize = 0;
  bool fontBold = true;
  int pages = 0;  // pages started, 0 before Begin
  QList<PrintedText> printed;
  // Runs on every DrawText, to look at the world while printing is under way.
  std::function<void()> whileDrawing;

  bool Begin(const QString& name) override {
    documentName = name;
    begun = beginSucceeds;
    if (begun) pages = 1;
    return begun;
  }
  double PageWidth() const override { return 8.5; }
  double PageHeight() const override { return 11; }
  void SetFont(const QString& family, double pointSize, bool bold) override {
    fontFamily = family;
    fontSize = pointSize;
    fontBold = bold;
  }
  void SetUnderline(bool u) override { underline_ = u; }
  double TextWidth(const QString& text) const override { return charWidth * text.size(); }
  double TextHeight() const override { return lineHeight; }
  void DrawText(double x, double y, const QString& text) override {
    printed << PrintedText{pages, static_cast<float>(x), static_cast<float>(y), text, underline_};
    if (whileDrawing) whileDrawing();
  }
  void NewPage() override { ++pages; }
  bool EndDoc() override {
    ended = true;
    return endSucceeds;
  }

  // The characters and strings printed on one page, in order, joined.
  QString TextOfPage(int page) const {
    QString s;
    for (const PrintedText& p : printed)
      if (p.page == page) s += p.text;
    return s;
  }
  QList<PrintedText> OnPage(int page) const {
    QList<PrintedText> out;
    for (const PrintedText& p : printed)
      if (p.page == page) out << p;
    return out;
  }

 private:
  bool underline_ = false;
};

// A print service handing out recording pages; `printer` null means no printer is installed.
class RecordingPrintService : public PrintService {
 public:
  bool hasPrinter = true;
  bool printerStarts = true;
  std::shared_ptr<RecordingPage> last;
  QStringList pdfPaths;
  bool pdfEndSucceeds = true;

  std::unique_ptr<PageSurface> DefaultPrinter() override {
    if (!hasPrinter) return nullptr;
    auto page = std::make_unique<RecordingPage>();
    page->beginSucceeds = printerStarts;
    return Hand(std::move(page));
  }
  std::unique_ptr<PageSurface> PdfFile(const QString& path) override {
    pdfPaths << path;
    auto page = std::make_unique<RecordingPage>();
    page->endSucceeds = pdfEndSucceeds;
    return Hand(std::move(page));
  }

 private:
  // The window owns the surface while it prints; the test keeps a view of what it recorded.
  class Forward : public PageSurface {
   public:
    explicit Forward(std::shared_ptr<RecordingPage> p) : p_(std::move(p)) {}
    bool Begin(const QString& n) override { return p_->Begin(n); }
    double PageWidth() const override { return p_->PageWidth(); }
    double PageHeight() const override { return p_->PageHeight(); }
    void SetFont(const QString& f, double s, bool b) override { p_->SetFont(f, s, b); }
    void SetUnderline(bool u) override { p_->SetUnderline(u); }
    double TextWidth(const QString& t) const override { return p_->TextWidth(t); }
    double TextHeight() const override { return p_->TextHeight(); }
    void DrawText(double x, double y, const QString& t) override { p_->DrawText(x, y, t); }
    void NewPage() override { p_->NewPage(); }
    bool EndDoc() override { return p_->EndDoc(); }

   private:
    std::shared_ptr<RecordingPage> p_;
  };
  std::unique_ptr<PageSurface> Hand(std::unique_ptr<RecordingPage> page) {
    last = std::shared_ptr<RecordingPage>(std::move(page));
    return std::make_unique<Forward>(last);
  }
};
