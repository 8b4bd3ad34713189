#pragma once
// The button's drawing primitives on its off-screen image. Coordinates are button pixels;
// the image may hold several device pixels per button pixel.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

#include "button/ButtonPicture.h"
#include "button/ButtonRecipes.h"

namespace zor {

class ImageCanvas : public ButtonCanvas {
 public:
  struct Sources {
    const QImage* snapshot = nullptr;
    const ButtonPicture* pictureNormal = nullptr;
    const ButtonPicture* pictureOver = nullptr;
    Colour storedMaskColor = 0xC0C0C0;
    QFont font;
    QString caption;
    // Lays the caption out in bold (true) or in the button's own font again (false).
    std::function<void(bool bold, ButtonLook& look)> relayout;
  };

  // `face` must carry its device pixel ratio.
  ImageCanvas(QImage& face, Sources sources);

  void DrawBox(int x, int y, int w, int h, Colour c, bool frameOnly) override;
  void DrawLine(int x1, int y1, int x2, int y2, Colour c) override;
  void PutPixel(int x, int y, Colour c) override;
  void DrawText(const Rect& r, Colour c) override;
  void CopySnapshot() override;
  void InvertFocusRect(const Rect& r) override;
  void RenderPicture(int x, int y, int w, int h, PictureKind p, const RenderOptions& o) override;
  void SetCaptionBold(bool bold, ButtonLook& look) override;

  // The flags captions are drawn and measured with.
  static int TextFlags(bool centred);

 private:
  QRect DeviceRect(int x, int y, int w, int h) const;
  QImage SourceImage(const ButtonPicture& p, int w, int h) const;

  QImage& face_;
  Sources sources_;
  qreal scale_;
  bool originalBold_;
  QPainter painter_;
};

}  // namespace zor
