#pragma once
// The page control of the system's screens over a Qt tab widget.
class QTabWidget;
class QWidget;

namespace ui {

// Shows or hides the tab of a page (the system's TabVisible). A hidden tab
// is also closed to the keys (Ctrl+Tab, the arrows, the wheel), which Qt
// would otherwise still move onto; its page's controls keep their state.
void TabVisible(QTabWidget& paginas, QWidget* pagina, bool visivel);

} // namespace ui
