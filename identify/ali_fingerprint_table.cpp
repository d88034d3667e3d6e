/*
 * Holds the rows that tell ALi receivers apart, each pairing byte keys with the texts to show. The
 * table is built at compile time: At and FieldIs make the keys, Ali adds the chip-set texts the
 * rows share, and AliFingerprints hands out the one constant table.
 */
#include "identify/ali_fingerprint_table.h"

#include <array>

#include "identify/ali_parameter_block.h"

namespace tavrin {
namespace {

constexpr RowKey At(long long position, std::string_view hex) {
  return {KeyKind::Fingerprint, position, 0, hex};
}
// Position and count come from the parameter block, so a key moves along with the field it tests.
constexpr RowKey FieldIs(AliField field, std::string_view hex_text) {
  return {KeyKind::Hex, field.position, field.count, hex_text};
}

// Every row names the same chip set; only the maker and the board differ.
constexpr Identification Ali(std::string_view maker, std::string_view tuner,
                             std::string_view crystals, std::string_view panel,
                             std::optional<std::string_view> model = std::nullopt) {
  return {maker, "M3330", "阿里", "1118", "中天联科", tuner, crystals, panel, model};
}

// clang-format off
constexpr RowKey kRow1[] = {At(0x105, "18 14"), At(0x1E9, "50 27")};
// Differs from kRow1 only in the byte at 0x1E9, 60 instead of 50, which decides between 单晶 and 三晶.
constexpr RowKey kRow2[] = {At(0x105, "18 14"), At(0x1E9, "60 27")};
constexpr RowKey kRow3[] = {At(0x105, "1C 13"), At(0x10D, "7E 92")};
constexpr RowKey kRow4[] = {At(0x105, "1C 13"), At(0x10D, "92 96")};
constexpr RowKey kRow5[] = {At(0x105, "1C 13"), At(0x107, "00 3E")};
constexpr RowKey kRow6[] = {At(0x105, "1C 14 01 FE")};
constexpr RowKey kRow7[] = {At(0x0A, "02 00"), At(0x1EE, "46 04")};
// Cannot hold together with kRow7: the byte at 0x0A is 08 here and 02 there.
constexpr RowKey kRow8[] = {At(0x09, "00 08 00 00"), At(0x105, "18 14 02 FE 2F 2B")};
// The three fields are adjacent, so together they ask for 0B 00 04 02 from 0x35082 on.
constexpr RowKey kRow9[] = {FieldIs(kAliParameterBlock.maker, "0B"),
                            FieldIs(kAliParameterBlock.hardware, "0004"),
                            FieldIs(kAliParameterBlock.model, "02")};

constexpr std::array<IdentificationRowSpec, 6> kOneMegabyte = {{
    {kRow1, Ali("高斯贝尔", "AV2020", "三晶", "十四芯")},
    {kRow2, Ali("高斯贝尔", "AV2020", "单晶", "十四芯")},
    {kRow3, Ali("天诚", "5812", "双晶", "十芯")},
    {kRow4, Ali("皇视", "AV2020", "单晶", "十芯")},
    {kRow5, Ali("中国星", "5812", "单晶", "六芯")},
    {kRow6, Ali("深圳知音", "MX2119", "三晶", "十二芯")},
}};

// A further row needs a larger array size, or the initialiser does not compile.
constexpr std::array<IdentificationRowSpec, 2> kTwoMegabyte = {{
    {kRow7, Ali("高斯贝尔", "5812", "三晶", "十四芯")},
    {kRow8, Ali("神州电子", "夏普6306", "双晶", "十四芯", "机器型号：神州电子SABSS-28037OI")},
}};

// The first two members are spans over the arrays above, which must therefore keep static storage.
constexpr AliFingerprintTable kTable = {
    kOneMegabyte,
    kTwoMegabyte,
    {kRow9, Ali("航天", "夏普6306", "双晶", "十一芯", "此文件可用于艾雷特ALT600A")},
};
// clang-format on

}  // namespace

const AliFingerprintTable& AliFingerprints() {
  return kTable;
}

}  // namespace tavrin
