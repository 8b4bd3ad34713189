#pragma once
// What assistive technology is told about our own widgets beyond what Qt tells by itself:
// each window is a frame or a dialog named by its title, and a pop-up menu it has open is
// among its children while it shows (Qt leaves pop-ups out of the tree); a piece on the field
// is a button that shoots; a contact label of the title page is a link.

class QLabel;
class QString;
class QWidget;

namespace Accessibility {

// Once at start, after the application object exists.
void Install();

// Makes `label` a link: reached by Tab, pressed by Enter or Space, and told as a link.
// Pressing it emits the label's linkActivated with its text.
void MakeLink(QWidget* label);

// Sets a link's text as a label's. A focusable QLabel builds a text control in setText and
// lays the text out there (the first font loads), which a link needs only once it has the
// focus; QLabel makes the control itself on focus-in.
void SetLinkText(QLabel* link, const QString& text);

}  // namespace Accessibility
