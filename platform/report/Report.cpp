/*
 * Turns bands of items into pages of things to draw, without painting them. The report owns its
 * bands and each band its items; a new orientation or new margins resize every band. Prepare runs
 * the hooks, opens a page with its headers, places the title, sub-details, rows and summary down a
 * running y, and starts another page when the next band would pass the top of the footer. Each
 * page lists its items in drawing order. The two dumps write the prepared pages, or the layout
 * before preparation, as text.
 */
#include "platform/report/Report.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"

namespace report {
namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;

// The page in millimetres, by orientation.
int PageMm(TOrientation o, bool width)
{
    // Portrait width compares true with true and gives 210; landscape width compares false with
    // true and gives 297; landscape height compares false with false and gives 210.
    return (o == poPortrait) == width ? 210 : 297;
}

std::string AlignmentName(Qt::Alignment a)
{
    // Whatever is neither right nor centred reads as left, justified text included.
    if (a & Qt::AlignRight) return "right";
    if (a & Qt::AlignHCenter) return "center";
    return "left";
}

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // A line break is written as a backslash and an n, so that an item stays on one line of
        // the dump.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string RectText(const QRect& r)
{
    // Four 32-bit numbers of at most 11 characters, three separators and the closing zero need 48
    // bytes, so nothing is cut.
    char b[64];
    std::snprintf(b, sizeof b, "%d,%d %dx%d", r.x(), r.y(), r.width(), r.height());
    return b;
}

} // namespace

QFont ReportFont(const QString& family, int points, bool bold)
{
    // A layout asks for the same few fonts hundreds of times: copies of one
    // font share it, where each new one is built and freed again.
    thread_local std::map<std::tuple<QString, int, bool>, QFont> made;
    // A fresh entry starts as a default font and is filled in once; 10 points give 10 * 96 / 72 =
    // 13.33, so 13 pixels.
    const auto [it, fresh] = made.try_emplace({family, points, bold});
    if (fresh) {
        QFont f(family);
        // Page units are pixels at 96 per inch, whatever the device.
        f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
        f.setBold(bold);
        it->second = f;
    }
    return it->second;
}

// --- bands -----------------------------------------------------------------------

TReportBand::TReportBand(std::string name, TBandType type, int height)
    : Name(std::move(name)), Type(type), Height(height), Font(ReportFont("Arial", 10))
{
}

TReportItem& TReportBand::Add(TReportItem item)
{
    // Each item has an allocation of its own, so the reference returned stays good when the vector
    // grows or is reordered.
    items_.push_back(std::make_unique<TReportItem>(std::move(item)));
    return *items_.back();
}

void TReportBand::Remove(const TReportItem* item)
{
    // This frees the item, so pointers to it end here; a pointer that is not in this band matches
    // nothing.
    items_.erase(std::remove_if(items_.begin(), items_.end(), [item](const auto& i) { return i.get() == item; }),
                 items_.end());
}

TReportItem* TReportBand::Find(const std::string& name) const
{
    for (const auto& i : items_)
        if (i->Name == name) return i.get();
    return nullptr;
}

void TReportBand::BringToFront(const TReportItem* item)
{
    const auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& i) { return i.get() == item; });
    // Moves one item to the end and keeps the order of the rest: bringing A of A B C to the front
    // gives B C A.
    if (it != items_.end()) std::rotate(it, it + 1, items_.end());
}

void TReportBand::SendToBack(const TReportItem* item)
{
    const auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& i) { return i.get() == item; });
    // The mirror case: sending C of A B C to the back gives C A B.
    if (it != items_.end()) std::rotate(items_.begin(), it, it + 1);
}

int TReportBand::ItemsRight() const
{
    int right = 0;
    for (const auto& i : items_)
        right = std::max(right, i->Right());
    return right;
}

// --- the report ------------------------------------------------------------------

TReport::TReport() : Font(ReportFont("Arial", 10)) {}

TReport::~TReport() = default;

void TReport::SetOrientation(TOrientation orientation)
{
    orientation_ = orientation;
    Resize();
}

void TReport::SetMargins(double topMm, double leftMm, double rightMm, double bottomMm)
{
    const double mm[4] = {topMm, leftMm, rightMm, bottomMm};
    for (int i = 0; i < 4; ++i) {
        marginsMm_[i] = mm[i];
        // The rounded pixels place the bands, while the millimetres are kept for BandWidth: 10 mm
        // is 37.8 units, so 38.
        margins_[i] = int(std::lround(mm[i] * kPixelsPerMm));
    }
    Resize();
}

void TReport::Resize()
{
    for (auto& b : bands_)
        b->width_ = BandWidth();
}

int TReport::PageWidth() const { return int(std::lround(PageMm(orientation_, true) * kPixelsPerMm)); }

int TReport::PageHeight() const { return int(std::lround(PageMm(orientation_, false) * kPixelsPerMm)); }

int TReport::BandWidth() const
{
    // Worked out from the millimetres and cut, not from the rounded page and margins: landscape
    // leaves 277 mm, or 1046.9 units, so 1046, where 1123 - 38 - 38 would give 1047.
    return int((PageMm(orientation_, true) - marginsMm_[1] - marginsMm_[2]) * kPixelsPerMm);
}

int TReport::BandWidth(TOrientation orientation)
{
    // The page less its two margins of 10 mm, in whole units.
    return int((PageMm(orientation, true) - 20) * kPixelsPerMm);
}

TReportBand& TReport::AddBand(const std::string& name, TBandType type, int height)
{
    bands_.push_back(std::make_unique<TReportBand>(name, type, height));
    // The font is copied now; a later change of the report's font does not reach bands already
    // added.
    bands_.back()->Font = Font;
    bands_.back()->width_ = BandWidth();
    return *bands_.back();
}

TReportBand* TReport::Band(TBandType type) const
{
    for (const auto& b : bands_)
        if (b->Type == type) return b.get();
    return nullptr;
}

TReportBand* TReport::FindBand(const std::string& name) const
{
    for (const auto& b : bands_)
        if (b->Name == name) return b.get();
    return nullptr;
}

TReportItem* TReport::FindItem(const std::string& name) const
{
    for (const auto& b : bands_)
        if (TReportItem* i = b->Find(name)) return i;
    return nullptr;
}

std::vector<TPage> TReport::Prepare()
{
    // Runs before the rows are counted and the bands looked up, so the hook may still open the
    // dataset or switch bands on and off.
    if (BeforePrint) BeforePrint(*this);
    const std::string agora = rtl::DateTimeToStr(rtl::Now());
    const int rows = DataSet && DataSet->Active() ? DataSet->RecordCount() : 0;
    std::vector<TPage> pages;
    if (rows == 0 && !PrintIfEmpty) return pages;

    const auto enabled = [this](TBandType type) {
        // Only the first band of a type counts; when that one is disabled, a second of the same
        // type is not tried.
        TReportBand* b = Band(type);
        return b && b->Enabled ? b : nullptr;
    };
    TReportBand* header = enabled(rbPageHeader);
    TReportBand* columns = enabled(rbColumnHeader);
    TReportBand* detail = enabled(rbDetail);
    TReportBand* footer = enabled(rbPageFooter);
    const int left = MarginLeft();
    // The lowest y a band may reach: in portrait with default margins and a footer 20 high, 1123 -
    // 38 - 20 = 1065.
    const int footerTop = PageHeight() - MarginBottom() - (footer ? footer->Height : 0);

    // Lays one band out at y for the row (-1: no row); gives its height.
    auto place = [&](TReportBand& band, int y, int row) {
        // The hook comes first, so that heights, captions and flags it changes hold for this very
        // pass.
        if (band.BeforePrint) band.BeforePrint(band);
        TPage& page = pages.back();
        // Gathered apart from the page, because the band's background must lie beneath the items,
        // yet its height is known only after they are laid out.
        std::vector<TPageItem> items;
        int height = band.Height;
        for (const auto& it : band.Items()) {
            const TReportItem& i = *it;
            if (!i.Enabled) continue;
            // An item kept on the right ignores its Left: 100 wide in a band of 718 with a left
            // margin of 38, it starts at 38 + 718 - 100 = 656.
            const int x = left + (i.AlignToBandRight ? band.Width() - i.Width : i.Left);
            QRect rect(x, y + i.Top, i.Width, i.Height);
            TPageItem p;
            p.name = i.Name;
            p.rect = rect;
            switch (i.Kind) {
            case ikImage:
                // This continue, like those after the image and the line, goes on to the next
                // item, so neither kind ever makes the band higher.
                if (i.Picture.isNull()) continue;
                p.kind = TPageItem::Image;
                p.image = i.Picture;
                if (!i.Stretch) p.rect.setSize(i.Picture.size());
                items.push_back(p);
                continue;
            case ikShape:
                p.kind = TPageItem::Line;
                p.color = Qt::black;
                // A line is a box with one side of 0; the right one sits on the last unit inside
                // the item, so x 38 and width 100 give 137.
                switch (i.Shape) {
                case skMiddleLine: p.rect = QRect(x, y + i.Top + i.Height / 2, i.Width, 0); break;
                case skTopLine: p.rect = QRect(x, y + i.Top, i.Width, 0); break;
                case skRightLine: p.rect = QRect(x + i.Width - 1, y + i.Top, 0, i.Height); break;
                case skDottedLine:
                    p.rect = QRect(x, y + i.Top, i.Width, 0);
                    p.dotted = true;
                    break;
                }
                items.push_back(p);
                continue;
            case ikMemo:
                for (std::size_t n = 0; n < i.Lines.size(); ++n)
                    p.text += (n ? "\n" : "") + i.Lines[n];
                break;
            case ikLabel: p.text = i.Caption; break;
            case ikDBText:
                // Outside a detail row the row is -1 and the text stays empty, though the item is
                // still put on the page.
                if (row >= 0 && DataSet)
                    if (db::TField* f = DataSet->FindField(i.DataField)) p.text = DataSet->RecordText(row, f->Index());
                break;
            case ikSysDate: p.text = agora; break;
            // Pages are added as they are filled, so the count so far is the number of the current
            // page.
            case ikPageNumber: p.text = std::to_string(pages.size()); break;
            }
            p.kind = TPageItem::Text;
            p.font = i.HasFont ? i.Font : band.Font;
            p.alignment = i.Alignment;
            // A memo wraps inside its box; a wrapped label grows downwards.
            p.wordWrap = i.WordWrap || i.Kind == ikMemo;
            if (i.WordWrap && i.Kind != ikMemo) {
                // Measured in a box of the item's width and of practically endless height, so that
                // only the width breaks the lines; the item may grow but does not shrink below its
                // own height.
                const QRect need = QFontMetrics(p.font).boundingRect(
                    QRect(0, 0, i.Width, 1 << 20), int(Qt::TextWordWrap | i.Alignment), QString::fromStdString(p.text));
                p.rect.setHeight(std::max(i.Height, need.height()));
            }
            if (!i.Transparent) {
                TPageItem fill;
                fill.kind = TPageItem::Fill;
                fill.name = i.Name;
                fill.rect = p.rect;
                fill.color = i.Color;
                items.push_back(fill);
            }
            // QRect's bottom is the last unit inside, hence the + 1: an item at Top 4, 16 high, in
            // a band at y 100 ends at 119, so the band must be at least 20 high.
            height = std::max(height, p.rect.bottom() + 1 - y);
            items.push_back(p);
        }
        const QRect area(left, y, band.Width(), height);
        // White is taken as the paper itself and puts no fill on the page.
        if (band.Color != QColor(Qt::white)) {
            TPageItem fill;
            fill.kind = TPageItem::Fill;
            fill.name = band.Name;
            fill.rect = area;
            fill.color = band.Color;
            page.items.push_back(fill);
        }
        if (band.FrameTop) {
            TPageItem line;
            line.kind = TPageItem::Line;
            line.name = band.Name;
            line.rect = QRect(left, y, band.Width(), 0);
            line.color = Qt::black;
            page.items.push_back(line);
        }
        page.items.insert(page.items.end(), items.begin(), items.end());
        return height;
    };

    int y = 0;
    int onPage = 0;
    auto startPage = [&] {
        pages.emplace_back();
        y = MarginTop();
        if (header) y += place(*header, y, -1);
        if (columns) y += place(*columns, y, -1);
        onPage = 0;
    };
    auto endPage = [&] {
        // The footer is placed at its fixed spot when the page closes, before the next page is
        // added, so its page number is still this page's.
        if (footer) place(*footer, footerTop, -1);
    };
    // A band printed once goes on to the next page when it does not fit.
    auto once = [&](TReportBand& band) {
        if (!band.Enabled) return;
        // With nothing but headers on the page the band is placed even if it is too high; a new
        // page would offer no more room and leave this one blank.
        if (onPage > 0 && y + band.Height > footerTop) {
            endPage();
            startPage();
        }
        y += place(band, y, -1);
        ++onPage;
    };

    startPage();
    if (TReportBand* title = enabled(rbTitle)) once(*title);
    // Unlike the other types, every sub-detail band is printed, in the order added.
    for (const auto& b : bands_)
        if (b->Type == rbSubDetail) once(*b);
    for (int row = 0; detail && row < rows; ++row) {
        if (onPage > 0 && y + detail->Height > footerTop) {
            endPage();
            startPage();
        }
        // Adds the height really used, so a label that wrapped pushes the following rows down.
        y += place(*detail, y, row);
        ++onPage;
    }
    if (TReportBand* summary = enabled(rbSummary)) once(*summary);
    endPage();
    return pages;
}

std::string Dump(const std::vector<TPage>& pages)
{
    std::string out;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        out += "page " + std::to_string(n + 1) + "\n";
        // Items are written in drawing order, so a comparison also notices two that changed
        // places.
        for (const TPageItem& i : pages[n].items) {
            switch (i.kind) {
            case TPageItem::Fill:
                out += "  fill  " + i.name + " " + RectText(i.rect) + " " + i.color.name().toStdString() + "\n";
                break;
            case TPageItem::Line:
                out += "  line  " + i.name + " " + RectText(i.rect) + (i.dotted ? " dotted" : "") + "\n";
                break;
            case TPageItem::Image:
                out += "  image " + i.name + " " + RectText(i.rect) + " " + std::to_string(i.image.width()) + "x" +
                       std::to_string(i.image.height()) + "\n";
                break;
            case TPageItem::Text:
                out += "  text  " + i.name + " " + RectText(i.rect) + " " + i.font.family().toStdString() + " " +
                       std::to_string(i.font.pixelSize()) + (i.font.bold() ? " bold" : "") + " " +
                       AlignmentName(i.alignment) + (i.wordWrap ? " wrap" : "") + " " + Quoted(i.text) + "\n";
                break;
            }
        }
    }
    return out;
}

std::string DumpLayout(const TReport& report)
{
    // Both tables are indexed by the enum values, so they must keep the order of TBandType and
    // TItemKind.
    static const char* const kBands[] = {"page-header", "column-header", "detail", "page-footer",
                                         "title",       "sub-detail",    "summary"};
    static const char* const kKinds[] = {"label", "dbtext", "image", "shape", "sysdate", "pagenumber", "memo"};
    std::string out;
    for (const auto& b : report.Bands()) {
        out += "band " + b->Name + " " + kBands[b->Type] + " " + std::to_string(b->Height) +
               (b->Enabled ? "" : " disabled") + "\n";
        int order = 0;
        for (const auto& it : b->Items()) {
            const TReportItem& i = *it;
            const QFont f = i.HasFont ? i.Font : b->Font;
            // A memo's Caption is left out because Prepare prints only its Lines.
            std::string text = i.Kind == ikMemo ? std::string() : i.Caption;
            for (std::size_t n = 0; n < i.Lines.size(); ++n)
                text += (n ? "\n" : "") + i.Lines[n];
            out += "  " + std::to_string(order++) + " " + kKinds[i.Kind] + " " + i.Name + " " +
                   RectText(QRect(i.Left, i.Top, i.Width, i.Height)) + (i.Enabled ? "" : " hidden") + " " +
                   f.family().toStdString() + " " + std::to_string(f.pixelSize()) + (f.bold() ? " bold" : "") + " " +
                   AlignmentName(i.Alignment);
            // Images show their picture's size in place of a text; one with no picture loaded yet
            // reads 0x0.
            if (i.Kind == ikImage)
                out += " " + std::to_string(i.Picture.width()) + "x" + std::to_string(i.Picture.height()) +
                       (i.Stretch ? "" : " unstretched");
            else
                out += " " + Quoted(text);
            out += "\n";
        }
    }
    return out;
}

} // namespace report
