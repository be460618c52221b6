#include "platform/report/Report.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"

namespace report {
namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;

// The page in millimetres, by orientation.
int PageMm(TOrientation o, bool width)
{
    return (o == poPortrait) == width ? 210 : 297;
}

std::string AlignmentName(Qt::Alignment a)
{
    if (a & Qt::AlignRight) return "right";
    if (a & Qt::AlignHCenter) return "center";
    return "left";
}

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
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
    char b[64];
    std::snprintf(b, sizeof b, "%d,%d %dx%d", r.x(), r.y(), r.width(), r.height());
    return b;
}

} // namespace

QFont ReportFont(const QString& family, int points, bool bold)
{
    QFont f(family);
    // Page units are pixels at 96 per inch, whatever the device.
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

// --- bands -----------------------------------------------------------------------

TReportBand::TReportBand(std::string name, TBandType type, int height)
    : Name(std::move(name)), Type(type), Height(height), Font(ReportFont("Arial", 10))
{
}

TReportItem& TReportBand::Add(TReportItem item)
{
    items_.push_back(std::make_unique<TReportItem>(std::move(item)));
    return *items_.back();
}

void TReportBand::Remove(const TReportItem* item)
{
    items_.erase(std::remove_if(items_.begin(), items_.end(), [item](const auto& i) { return i.get() == item; }),
                 items_.end());
}

TReportItem* TReportBand::Find(const std::string& name) const
{
    for (const auto& i : items_)
        if (i->Name == name) return i.get();
    return nullptr;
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
    for (auto& b : bands_)
        b->width_ = BandWidth();
}

int TReport::PageWidth() const { return int(std::lround(PageMm(orientation_, true) * kPixelsPerMm)); }

int TReport::PageHeight() const { return int(std::lround(PageMm(orientation_, false) * kPixelsPerMm)); }

int TReport::BandWidth() const { return BandWidth(orientation_); }

int TReport::BandWidth(TOrientation orientation)
{
    // The page less its two margins of 10 mm, in whole units.
    return int((PageMm(orientation, true) - 20) * kPixelsPerMm);
}

TReportBand& TReport::AddBand(const std::string& name, TBandType type, int height)
{
    bands_.push_back(std::make_unique<TReportBand>(name, type, height));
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

std::vector<TPage> TReport::Prepare()
{
    if (BeforePrint) BeforePrint(*this);
    const std::string agora = rtl::DateTimeToStr(rtl::Now());
    const int rows = DataSet && DataSet->Active() ? DataSet->RecordCount() : 0;
    std::vector<TPage> pages;
    if (rows == 0 && !PrintIfEmpty) return pages;

    TReportBand* header = Band(rbPageHeader);
    TReportBand* columns = Band(rbColumnHeader);
    TReportBand* detail = Band(rbDetail);
    TReportBand* footer = Band(rbPageFooter);
    const int footerTop = PageHeight() - Margin - (footer ? footer->Height : 0);

    // Lays one band out at y for the row (-1: no row); gives its height.
    auto place = [&](const TReportBand& band, int y, int row) {
        TPage& page = pages.back();
        std::vector<TPageItem> items;
        int height = band.Height;
        for (const auto& it : band.Items()) {
            const TReportItem& i = *it;
            if (!i.Enabled) continue;
            const int left = Margin + (i.AlignToBandRight ? band.Width() - i.Width : i.Left);
            QRect rect(left, y + i.Top, i.Width, i.Height);
            TPageItem p;
            p.name = i.Name;
            p.rect = rect;
            switch (i.Kind) {
            case ikImage:
                if (i.Picture.isNull()) continue;
                p.kind = TPageItem::Image;
                p.image = i.Picture;
                items.push_back(p);
                continue;
            case ikShape:
                p.kind = TPageItem::Line;
                p.color = Qt::black;
                p.rect = QRect(left, y + i.Top + i.Height / 2, i.Width, 0);
                items.push_back(p);
                continue;
            case ikLabel: p.text = i.Caption; break;
            case ikDBText:
                if (row >= 0 && DataSet)
                    if (db::TField* f = DataSet->FindField(i.DataField)) p.text = DataSet->RecordText(row, f->Index());
                break;
            case ikSysDate: p.text = agora; break;
            case ikPageNumber: p.text = std::to_string(pages.size()); break;
            }
            p.kind = TPageItem::Text;
            p.font = i.HasFont ? i.Font : band.Font;
            p.alignment = i.Alignment;
            p.wordWrap = i.WordWrap;
            if (i.WordWrap) {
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
            height = std::max(height, p.rect.bottom() + 1 - y);
            items.push_back(p);
        }
        const QRect area(Margin, y, band.Width(), height);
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
            line.rect = QRect(Margin, y, band.Width(), 0);
            line.color = Qt::black;
            page.items.push_back(line);
        }
        page.items.insert(page.items.end(), items.begin(), items.end());
        return height;
    };

    int y = 0;
    auto startPage = [&] {
        pages.emplace_back();
        y = Margin;
        if (header) y += place(*header, y, -1);
        if (columns) y += place(*columns, y, -1);
    };
    auto endPage = [&] {
        if (footer) place(*footer, footerTop, -1);
    };

    startPage();
    int onPage = 0;
    for (int row = 0; detail && row < rows; ++row) {
        if (onPage > 0 && y + detail->Height > footerTop) {
            endPage();
            startPage();
            onPage = 0;
        }
        y += place(*detail, y, row);
        ++onPage;
    }
    endPage();
    return pages;
}

std::string Dump(const std::vector<TPage>& pages)
{
    std::string out;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        out += "page " + std::to_string(n + 1) + "\n";
        for (const TPageItem& i : pages[n].items) {
            switch (i.kind) {
            case TPageItem::Fill:
                out += "  fill  " + i.name + " " + RectText(i.rect) + " " + i.color.name().toStdString() + "\n";
                break;
            case TPageItem::Line:
                out += "  line  " + i.name + " " + RectText(i.rect) + "\n";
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

} // namespace report
