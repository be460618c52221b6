#pragma once
// The values a message is made of, beside text and numbers: the base of
// every message class, optional members with their specified flag, and the
// XML Schema date-time and decimal.
//
// A message object owns its tree: child records, dates and decimals are held
// in std::unique_ptr, lists hold their items so, and freeing the root frees
// all. Giving a member a new object frees the one it held; an object cannot
// be in two places, since none can be copied.
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace soap {

class TRemotable {
public:
    TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    virtual ~TRemotable() = default;
};

namespace detail {
struct TOptionalAccess;
}

// An optional member: every assignment stores the value and sets the
// specified flag, nothing clears it. Only a specified member is written; a
// reply sets it for every element it holds.
//
//   viagem.Observacoes = "";          // written, as an empty element
//   viagem.Entregas.Edit().push_back(std::make_unique<Entrega>());
template <class T>
class TOptional {
public:
    TOptional() = default;
    TOptional& operator=(T value)
    {
        value_ = std::move(value);
        specified_ = true;
        return *this;
    }

    const T& Value() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    // For changes in place (a list's items); counts as an assignment.
    T& Edit()
    {
        specified_ = true;
        return value_;
    }
    bool Specified() const { return specified_; }

private:
    friend struct detail::TOptionalAccess;
    T value_{};
    bool specified_ = false;
};

// xs:dateTime: a date and a time of day to the millisecond, with the offset
// from UTC when the text had one ("Z" is offset 0).
class TXSDateTime {
public:
    TXSDateTime() = default;
    // The wall-clock value, and its offset in minutes when known.
    explicit TXSDateTime(rtl::TDateTime value, std::optional<int> offsetMinutes = std::nullopt);
    // ESOAPDomConvertError when the text is not an xs:dateTime this type holds
    // (years 1 to 9999, offsets within 14 hours).
    static TXSDateTime FromText(std::string_view text);

    // As written: the time in its own offset.
    rtl::TDateTime AsDateTime() const;
    std::optional<int> OffsetMinutes() const { return offset_; }
    // "2024-03-05T14:30:00.250-03:00"; milliseconds only when not 0, "Z" for offset 0.
    std::string Text() const;

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    int Millisecond() const { return millisecond_; }

    bool operator==(const TXSDateTime&) const = default;

private:
    int year_ = 1899, month_ = 12, day_ = 30, hour_ = 0, minute_ = 0, second_ = 0, millisecond_ = 0;
    std::optional<int> offset_;
};

// xs:decimal, held as its exact text: nothing is rounded on the way.
class TXSDecimal {
public:
    TXSDecimal() : text_("0") {}
    // ESOAPDomConvertError when the text is not a decimal ("-12.50", "7", ".5").
    explicit TXSDecimal(std::string_view text);
    // The shortest text that reads back as the same double, without exponent.
    static TXSDecimal FromDouble(double value);

    const std::string& Text() const { return text_; }
    double AsDouble() const;

    bool operator==(const TXSDecimal&) const = default;

private:
    std::string text_;
};

// An element kept as it came (a data set's xs:schema): its whole XML, with
// every namespace in scope declared on it, written back as it is.
class TXmlFragment {
public:
    // ESOAPError unless xml is one well-formed element (no document type).
    explicit TXmlFragment(std::string xml);
    const std::string& Xml() const { return xml_; }

private:
    std::string xml_;
};

// xs:base64Binary: the text of bytes, and the bytes of a text whose white
// space between groups is ignored (nothing for text that is not base64).
std::string Base64Text(const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> Base64Bytes(std::string_view text);

// A Variant as an application server carries it: a simple value, a byte
// array (written xs:base64Binary) or an array of Variants (a SOAP-encoded
// array whose items each bear their own type). rtl::Variant, the simple
// values alone, stays what the rest of the system holds.
class TVariant {
public:
    using TBytes = std::vector<std::uint8_t>;
    using TArray = std::vector<TVariant>;

    TVariant() = default;
    TVariant(rtl::Variant value) : v_(std::move(value)) {}
    // Anything an rtl::Variant is made from: 7, "text", true, nullptr.
    template <class T>
        requires(std::is_constructible_v<rtl::Variant, T &&> && !std::is_same_v<std::remove_cvref_t<T>, rtl::Variant>)
    TVariant(T&& value) : v_(rtl::Variant(std::forward<T>(value)))
    {
    }
    static TVariant Bytes(TBytes bytes);
    static TVariant Array(TArray items);

    bool IsBytes() const { return v_.index() == 1; }
    bool IsArray() const { return v_.index() == 2; }
    // Null, the simple value's own test: a byte array or an array is never null.
    bool IsNull() const { return v_.index() == 0 && std::get<0>(v_).IsNull(); }

    // ESOAPDomConvertError when the Variant holds another kind of value.
    const rtl::Variant& Value() const;
    const TBytes& AsBytes() const;
    const TArray& AsArray() const;

    bool operator==(const TVariant& other) const { return v_ == other.v_; }

private:
    std::variant<rtl::Variant, TBytes, TArray> v_;
};

// A named simple type whose values are text (a schema's restriction of
// xs:string): its own C++ type, so that it registers under its own name.
template <class Tag>
struct TText {
    std::string Value;
    bool operator==(const TText&) const = default;
};

} // namespace soap
