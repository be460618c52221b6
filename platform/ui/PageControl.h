#pragma once
// The page control of the system's screens over a Qt tab widget.
class QTabWidget;
class QWidget;

namespace ui {

// Shows or hides the tab of a page (the system's TabVisible). A hidden page
// leaves the tab strip, as it does in the system's page control, so no key
// (Ctrl+Tab, the arrows, the wheel) reaches it and the strip scrolls over
// the shown tabs only; shown again, it takes back its place among its
// siblings. Its controls keep their state meanwhile. While hidden the page
// has no index (indexOf answers -1).
void TabVisible(QTabWidget& paginas, QWidget* pagina, bool visivel);

// Lets a page's controls scroll inside the page: the page asks for its
// controls' whole size yet shrinks to what the window has, so a tall page
// no longer stretches its sibling pages past the window's visible part
// (their buttons below it). Answers the widget the controls are laid on.
QWidget* PaginaRolante(QWidget& pagina);

// Marks a scroll area that only holds a screen's controls (not a control of
// its own, as a grid or a memo is).
inline constexpr const char* kAreaDeControles = "quarion_area_controles";

} // namespace ui
