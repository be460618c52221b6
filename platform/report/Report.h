#pragma once
// A small banded report: a page header, a column header and a page footer
// on every page, and a detail band once per row of the report's dataset.
// Positions and sizes are the report's screen units, pixels at 96 per inch,
// on an A4 page with 10 mm margins; bands start at the left margin and are
// as wide as the page between the margins. Prepare lays the bands out into
// pages; ReportOutput.h paints them (preview, printer, PDF).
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
enum TBandType { rbPageHeader, rbColumnHeader, rbDetail, rbPageFooter };
// ikSysDate prints the date and time of printing, ikPageNumber the page's number.
enum TItemKind { ikLabel, ikDBText, ikImage, ikShape, ikSysDate, ikPageNumber };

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
    bool Enabled = true;
    QImage Picture;        // ikImage, drawn stretched to the item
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

    // The band's width: the page's, between the margins.
    int Width() const { return width_; }

    // Items keep their address for the band's life.
    TReportItem& Add(TReportItem item);
    void Remove(const TReportItem* item);
    TReportItem* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<TReportItem>>& Items() const { return items_; }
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
    static constexpr int Margin = 38;
    // 718 in portrait, 1046 in landscape.
    int BandWidth() const;
    static int BandWidth(TOrientation orientation);

    // The rows of the detail band, in the dataset's order; nullptr: none.
    db::TQuery* DataSet = nullptr;
    // With false, a report without rows has no pages.
    bool PrintIfEmpty = true;
    // The document's name for the printer and the PDF.
    std::string Title;
    QFont Font;

    TReportBand& AddBand(const std::string& name, TBandType type, int height);
    TReportBand* Band(TBandType type) const;
    TReportBand* FindBand(const std::string& name) const;

    // Runs before each preparation (a report loads its pictures there).
    std::function<void(TReport&)> BeforePrint;

    // The pages; the date of printing is read once from the run time's clock.
    std::vector<TPage> Prepare();

private:
    std::vector<std::unique_ptr<TReportBand>> bands_;
    TOrientation orientation_ = poPortrait;
};

// The prepared pages as text, one line per item, for tests to compare.
std::string Dump(const std::vector<TPage>& pages);

} // namespace report
