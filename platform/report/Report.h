#pragma once
// A small banded report: a page header, a column header and a page footer
// on every page, and a detail band once per row of the report's dataset.
// Positions and sizes are the report's screen units, pixels at 96 per inch,
// on an A4 page with margins of 10 mm unless the report sets its own; bands
// start at the left margin and are as wide as the page between the margins.
// Bands printed once (a title, sub-details, a summary) come in that order
// around the detail rows, each on the next page when it does not fit.
// Prepare lays the bands out into pages; ReportOutput.h paints them
// (preview, printer, PDF, images).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db { class TQuery; }

namespace report {

enum TOrientation { poPortrait, poLandscape };
enum TBandType { rbPageHeader, rbColumnHeader, rbDetail, rbPageFooter, rbTitle, rbSubDetail, rbSummary };
// ikSysDate prints the date and time of printing, ikPageNumber the page's
// number; ikMemo is text of several lines, wrapped inside its fixed box.
enum TItemKind { ikLabel, ikDBText, ikImage, ikShape, ikSysDate, ikPageNumber, ikMemo };
// The line a shape draws: across the middle of its box, along its top edge,
// along its right edge, or dotted along its top edge (a cut line).
enum TShapeKind { skMiddleLine, skTopLine, skRightLine, skDottedLine };

// A font as the report designer gives it: family, points, bold.
QFont ReportFont(const QString& family, int points, bool bold = false);

struct TReportItem {
    std::string Name;
    TItemKind Kind = ikLabel;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption;   // ikLabel
    std::string DataField; // ikDBText: a field of the report's dataset
    QFont Font;            // unset: the band's font
    bool HasFont = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
    // The item keeps its right edge on the band's right edge, whatever the
    // band's width.
    bool AlignToBandRight = false;
    // Long text wraps and the item grows downwards.
    bool WordWrap = false;
    bool Transparent = true;
    QColor Color = Qt::white;
    // false: the item is not printed.
    bool Enabled = true;
    QImage Picture;        // ikImage
    // An image stretched to the item, or drawn at its picture's size.
    bool Stretch = true;
    TShapeKind Shape = skMiddleLine; // ikShape
    std::vector<std::string> Lines;  // ikMemo
    int Tag = 0;

    int Right() const { return Left + Width; }
    void SetFont(const QFont& font) { Font = font; HasFont = true; }
};

class TReportBand {
public:
    TReportBand(std::string name, TBandType type, int height);

    std::string Name;
    TBandType Type;
    int Height;
    QColor Color = Qt::white;
    bool FrameTop = false; // a line along the band's top edge
    QFont Font;
    // A disabled band is not printed and takes no room.
    bool Enabled = true;
    // Runs before the band is laid out, each time it is.
    std::function<void(TReportBand&)> BeforePrint;

    // The band's width: the page's, between the margins.
    int Width() const { return width_; }

    // Items keep their address for the band's life.
    TReportItem& Add(TReportItem item);
    void Remove(const TReportItem* item);
    TReportItem* Find(const std::string& name) const;
    // In printing order: a later item is drawn over an earlier one.
    const std::vector<std::unique_ptr<TReportItem>>& Items() const { return items_; }
    void BringToFront(const TReportItem* item);
    void SendToBack(const TReportItem* item);
    // Right edge of the rightmost item, 0 when the band is empty.
    int ItemsRight() const;

private:
    friend class TReport;
    std::vector<std::unique_ptr<TReportItem>> items_;
    int width_ = 0;
};

// One thing to draw on a prepared page, in page units.
struct TPageItem {
    enum Kind { Fill, Line, Text, Image } kind = Text;
    std::string name;
    QRect rect;
    QColor color;                 // Fill: the colour; Line: the pen
    std::string text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    QImage image;
    bool dotted = false; // Line: a dotted one
};

struct TPage {
    std::vector<TPageItem> items;
};

class TReport {
public:
    TReport();
    virtual ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    TOrientation Orientation() const { return orientation_; }
    // Widens or narrows every band to the page.
    void SetOrientation(TOrientation orientation);
    // A4 in page units: 794 by 1123 in portrait.
    int PageWidth() const;
    int PageHeight() const;
    // The default margin, 10 mm.
    static constexpr int Margin = 38;
    // Margins in millimetres; every band is as wide as the page between the
    // left and right ones.
    void SetMargins(double topMm, double leftMm, double rightMm, double bottomMm);
    int MarginTop() const { return margins_[0]; }
    int MarginLeft() const { return margins_[1]; }
    int MarginRight() const { return margins_[2]; }
    int MarginBottom() const { return margins_[3]; }
    // With the default margins, 718 in portrait, 1046 in landscape.
    int BandWidth() const;
    static int BandWidth(TOrientation orientation);

    // The rows of the detail band, in the dataset's order; nullptr: none.
    db::TQuery* DataSet = nullptr;
    // With false, a report without rows has no pages.
    bool PrintIfEmpty = true;
    // The document's name for the printer and the PDF.
    std::string Title;
    QFont Font;
    // The printer the report prints on without a dialog; empty: the default.
    std::string PrinterName;

    TReportBand& AddBand(const std::string& name, TBandType type, int height);
    TReportBand* Band(TBandType type) const;
    TReportBand* FindBand(const std::string& name) const;
    const std::vector<std::unique_ptr<TReportBand>>& Bands() const { return bands_; }
    // The item of that name in any band; nullptr when there is none.
    TReportItem* FindItem(const std::string& name) const;

    // Runs before each preparation (a report loads its pictures there).
    std::function<void(TReport&)> BeforePrint;

    // The pages; the date of printing is read once from the run time's clock.
    std::vector<TPage> Prepare();

private:
    void Resize();
    std::vector<std::unique_ptr<TReportBand>> bands_;
    TOrientation orientation_ = poPortrait;
    double marginsMm_[4] = {10, 10, 10, 10};
    int margins_[4] = {Margin, Margin, Margin, Margin};
};

// The prepared pages as text, one line per item, for tests to compare.
std::string Dump(const std::vector<TPage>& pages);
// The report's bands and items as they stand, one line each: name, kind,
// box, whether printed, order in its band, text and font.
std::string DumpLayout(const TReport& report);

} // namespace report
