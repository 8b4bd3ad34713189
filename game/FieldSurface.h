#pragma once
// The battlefield's drawing surface: field units x 1..1000 (left to right) and y 1..1000
// (bottom to top) over whatever pixel size the widget has. What is drawn into the image
// survives repaints; what is drawn on the screen only lies on an overlay until the next
// refresh from the image.
//
// Both layers are kept at the screen's device pixels, so the field stays sharp on a
// high-density screen. Sizes given in pixels (points, pen widths) are the widget's pixels
// and cover a whole number of device pixels each.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <vector>

class FieldSurface : public QWidget {
  Q_OBJECT
 public:
  enum class Layer { Image, Screen };

  explicit FieldSurface(QWidget* parent = nullptr);

  // Black image and no overlay, at the widget's present size.
  void Clear();
  // Drops everything drawn on the screen only.
  void Refresh();
  // What is drawn on the screen only, to be put back later; a saving taken at another size or
  // pixel ratio puts back nothing.
  QImage SaveScreen() const { return overlay_; }
  void RestoreScreen(const QImage& saved);

  // The colour shown at a field point (overlay over image); black outside the surface.
  QColor Point(int x, int y) const;
  // A point `penWidth` pixels across, round when wider than one pixel.
  void SetPoint(int x, int y, const QColor& colour, Layer layer, int penWidth = 1);
  // Many points of one layer, as SetPoint draws them, with one painter for all the wide ones:
  // a meteor's frame or a bolt. Nothing else may draw on the layer while this lives.
  class Points {
   public:
    Points(FieldSurface& surface, Layer layer) : surface_(surface), target_(surface.Target(layer)) {}
    ~Points() { surface_.UpdateDevice(dirty_); }
    Points(const Points&) = delete;
    Points& operator=(const Points&) = delete;
    void Set(int x, int y, const QColor& colour, int penWidth = 1);

   private:
    FieldSurface& surface_;
    QImage& target_;
    std::optional<QPainter> painter_;
    std::vector<QRect> dirty_;
  };
  // Column x from y1 to y2, `penWidth` pixels wide, and never narrower than a column, so that
  // neighbouring columns always close up.
  void VerticalLine(int x, int y1, int y2, const QColor& colour, int penWidth, Layer layer = Layer::Image);
  // A filled disc, round on screen, its radius measured along the horizontal axis.
  void Disc(int x, int y, int radius, const QColor& colour, Layer layer = Layer::Image);

  // A field point in the widget's pixels.
  QPoint ToPixel(int x, int y) const;
  // A box of field units (left, top, width, height, top being the higher y) in the widget's
  // pixels.
  QRect ToPixels(int left, int top, int width, int height) const;

  // Device pixels per widget pixel; 0 (the default) follows the screen the widget is on.
  void SetPixelRatio(qreal ratio);
  qreal PixelRatio() const { return ratio_; }

  // The layers in device pixels.
  const QImage& Image() const { return image_; }
  QImage Shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QImage& Target(Layer layer) { return layer == Layer::Image ? image_ : overlay_; }
  // A field point in device pixels.
  QPoint ToDevice(int x, int y) const;
  // Device pixels that one widget pixel covers, at least one.
  int DeviceStep() const;
  qreal WantedRatio() const;
  // Takes the present ratio; the drawing so far is carried over, resampled.
  void FollowRatio();
  QRect ToLogical(const QRect& deviceRect) const;
  void UpdateDevice(const QRect& deviceRect);
  void UpdateDevice(const std::vector<QRect>& deviceRects);

  QImage image_;
  QImage overlay_;
  qreal fixedRatio_ = 0;
  qreal ratio_ = 1;
};
