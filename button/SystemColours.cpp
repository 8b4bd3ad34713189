/*
 * Looks up classic colour indices in the application's Qt palette and converts between QColor and
 * the packed Colour. The palette is fetched anew on each call, so a caller sees a palette change
 * the next time it asks.
 */
#include "button/SystemColours.h"

#include <QGuiApplication>
#include <QPalette>

namespace zor {

// Only red, green and blue are carried over; alpha is dropped, so a colour that goes through here
// and back through ToQColor comes out opaque.
Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

Colour SystemColour(int index) {
  const QPalette p = QGuiApplication::palette();
  // Reads the Active group whatever window has the focus, so these colours do not change when a
  // window becomes inactive.
  auto role = [&p](QPalette::ColorRole r) { return FromQColor(p.color(QPalette::Active, r)); };
  switch (index) {
    case 1: return role(QPalette::Window);            // desktop
    case 4: return role(QPalette::Window);            // menu
    case 5: return role(QPalette::Base);              // window background
    case 6: return role(QPalette::Shadow);            // window frame
    case 7: return role(QPalette::WindowText);        // menu text
    case 8: return role(QPalette::Text);              // window text
    case 13: return role(QPalette::Highlight);
    case 14: return role(QPalette::HighlightedText);
    case 15: return role(QPalette::Button);
    case 16: return role(QPalette::Dark);
    // Greyed text is the one index taken from the Disabled group, so it bypasses the lambda.
    case 17: return FromQColor(p.color(QPalette::Disabled, QPalette::Text));
    case 18: return role(QPalette::ButtonText);
    case 20: return role(QPalette::Light);
    case 21: return role(QPalette::Shadow);
    case 22: return role(QPalette::Midlight);
    case 23: return role(QPalette::ToolTipText);
    case 24: return role(QPalette::ToolTipBase);
    default: return role(QPalette::Button);
  }
}

}  // namespace zor
