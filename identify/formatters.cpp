#include "identify/formatters.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tavrin {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// A non-negative integer of unlimited size, base 10^9, least significant limb first.
class Natural {
 public:
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t v = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(v % kBase);
      carry = v / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
    Trim();
  }

  bool Less(const Natural& other) const {
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size();
    return std::lexicographical_compare(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                        other.limbs_.rend());
  }

  // *this -= other, where other is not larger.
  void Subtract(const Natural& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t v = std::int64_t{limbs_[i]} - borrow -
                       (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
      borrow = v < 0 ? 1 : 0;
      if (v < 0) v += kBase;
      limbs_[i] = static_cast<std::uint32_t>(v);
    }
    Trim();
  }

  Text ToDecimal() const {
    if (limbs_.empty()) return "0";
    Text out = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      out += std::string(9 - part.size(), '0') + part;
    }
    return out;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// Full-width ASCII forms (GBK A3A1..A3FE, and the ideographic blank A1A1) as ASCII,
// then ASCII letters in lower case.
Bytes ToHalfWidthLowerCase(const Bytes& gbk) {
  Bytes out;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    std::uint8_t c = gbk[i];
    const bool lead = c >= 0x81 && c <= 0xFE && i + 1 < gbk.size();
    if (lead) {
      const std::uint8_t trail = gbk[i + 1];
      ++i;
      if (c == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        c = static_cast<std::uint8_t>(trail - 0x80);
      } else if (c == 0xA1 && trail == 0xA1) {
        c = ' ';
      } else {
        out.push_back(c);
        out.push_back(trail);
        continue;
      }
    }
    if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c - 'A' + 'a');
    out.push_back(c);
  }
  return out;
}

int DigitValue(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') byte = static_cast<std::uint8_t>(byte - 'a' + 'A');
  const int k = static_cast<std::int8_t>(byte);
  return (k >= 'A' && k <= 'F') ? k - 55 : k - 48;
}

}  // namespace

Text BytesToHexText(const Bytes& bytes) {
  Text out;
  out.reserve(bytes.size() * 2 + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out += kHexDigits[bytes[i] >> 4];
    out += kHexDigits[bytes[i] & 0x0F];
    if ((i + 1) % 16 == 0) out += "\r\n";
  }
  return out;
}

Text HexTextAt(const Bytes& source, long long position, long long count) {
  return BytesToHexText(MiddleBytes(source, position, count));
}

Text HexTextToDecimalText(const Text& hex) {
  // Digits may be negative (any byte counts); the positive and the negative parts
  // are summed apart and subtracted at the end, all exact.
  Natural positive;
  Natural negative;
  for (std::uint8_t byte : ToHalfWidthLowerCase(TextToGbk(hex))) {
    const int digit = DigitValue(byte);
    positive.MultiplyAdd(16, static_cast<std::uint32_t>(std::max(digit, 0)));
    negative.MultiplyAdd(16, static_cast<std::uint32_t>(std::max(-digit, 0)));
  }
  if (positive.Less(negative)) {
    negative.Subtract(positive);
    return "-" + negative.ToDecimal();
  }
  positive.Subtract(negative);
  return positive.ToDecimal();
}

Text DateCodeToText(const Bytes& bytes) {
  const Text decimal = HexTextToDecimalText(BytesToHexText(bytes));
  // Only day numbers of up to two bytes are passed; anything longer is held to the
  // largest count that still names a calendar day.
  long long day_number = 0;
  if (decimal.size() > 7) {
    day_number = 9999999;
  } else {
    day_number = std::stoll(decimal);
  }
  using namespace std::chrono;
  const year_month_day date{sys_days{year{1858} / November / 17} + days{day_number}};
  const auto two = [](unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(static_cast<int>(date.year())) + two(static_cast<unsigned>(date.month())) +
         two(static_cast<unsigned>(date.day()));
}

}  // namespace tavrin
