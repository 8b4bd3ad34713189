// The button's properties kept in a settings bag, and the layouts of the program's windows.

#include "button/ZorButton.h"

#include "button/IniSettingsBag.h"

zor::ButtonProperties ZorButton::Properties() const { return props_; }

void ZorButton::WriteProperties(zor::SettingsBag& bag) const { zor::WriteButtonProperties(Properties(), bag); }

void ZorButton::ReadProperties(const zor::SettingsBag& bag) {
  const zor::ButtonProperties p = zor::ReadButtonProperties(bag, font());
  const bool couldDraw = canDraw_;
  canDraw_ = false;  // the values are stored without the setters' repaints
  props_ = p;
  setFont(p.Font);
  mouseIcon_ = ButtonPicture::Load(p.MouseIcon);
  pictureNormal_ = ButtonPicture::Load(p.PictureNormal);
  pictureOver_ = ButtonPicture::Load(p.PictureOver);
  setEnabled(props_.Enabled);
  MeasurePicture();
  LayoutCaption();
  SetAccessKey();
  ApplyPointer();
  canDraw_ = couldDraw;
  // Loading may happen after the button is on screen; show the loaded look then.
  SetColors();
  if (props_.ButtonType == zor::kTransparent && isVisible()) CaptureBackground();
  ResizeHandling();
}

bool ZorButton::LoadLayout(const QString& window, const QString& button) {
  QSettings layout(QStringLiteral(":/layouts/") + window + QStringLiteral(".ini"), QSettings::IniFormat);
  if (!layout.childGroups().contains(button)) return false;
  layout.beginGroup(button);
  zor::IniSettingsBag bag(layout);
  ReadProperties(bag);
  if (layout.contains("DEFAULT")) SetDefault(layout.value("DEFAULT").toBool());
  if (layout.contains("CANCEL")) SetCancel(layout.value("CANCEL").toBool());
  return true;
}
