#include "support/family_samples.h"

#include <string_view>
#include <utility>

#include "support/family_names.h"
#include "support/guoxin_images.h"
#include "support/huaya_images.h"
#include "support/lzma_streams.h"
#include "support/test_images.h"

namespace tavrin::testing {
namespace {

constexpr long long kOneMegabyte = 0x100000;
constexpr long long kTwoMegabytes = 0x200000;

Patch Hex(long long position, const char* hex) {
  return {position, BytesFromHex(hex)};
}

// The bytes are stored without a terminating zero, so a text that fills its field has no end mark
// inside it.
Patch Ascii(long long position, std::string_view text) {
  return {position, Bytes(text.begin(), text.end())};
}

using Fields = std::vector<ImageField>;

// Parts are appended as given, without sorting. Callers must pass them by ascending position to
// keep the field list in position order.
Fields Joined(std::initializer_list<Fields> parts) {
  Fields all;
  for (const Fields& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// ---- Haier ----------------------------------------------------------------------------

// Platform, maker, hardware code, model, loader version, downlink frequency and symbol
// rate, polarisation and the two code bytes, from 0x1FF01 on.
Fields HaierFields() {
  // The first nine fields are contiguous, from 0x1FF01 to 0x1FF0E, and match the 14-byte block one
  // for one. In that block 2E 40 is 11840 and 70 80 is 28800.
  return {{0x1FF01, 1, Unit::平台框},       {0x1FF02, 1, Unit::制造商框},
          {0x1FF03, 2, Unit::硬件框},       {0x1FF05, 1, Unit::型号框},
          {0x1FF06, 2, Unit::版本框},       {0x1FF08, 2, Unit::下行频率框},
          {0x1FF0A, 2, Unit::下行符号率框}, {0x1FF0C, 1, Unit::极化框},
          {0x1FF0D, 1, Unit::编辑框1},      {0x1FF0E, 1, Unit::编辑框2},
          {0x1FFFD, 4, Unit::序列号框},     {0x20001, 2, Unit::软件框},
          {0x20003, 2, Unit::时间代码框}};
}

// The three parts after the block are also tight: the serial number fills 0x1FFFD to 0x20000, and
// the software field starts on the next byte.
Bytes HaierImage(long long length, const char* start, const char* block) {
  return MakeImage(length, {Hex(1, start), Hex(0x1FF01, block), Hex(0x1FFFD, "12 34 56 78"),
                            Hex(0x20001, "01 02 1B 3C")});
}

// This image and the one-megabyte one below both hold 01 at 0x1FF04. They differ in length, start
// bytes, maker, hardware code and the two code bytes.
FamilySample BigHaier() {
  // Maker 03, hardware 0001, code bytes 0001.
  return {"BigHaier",
          Family::Haier,
          HaierImage(kTwoMegabytes, "02 01 00 02 68 00 03",
                     "01 03 00 01 05 01 02 2E 40 70 80 01 00 01"),
          "大海尔 2023+1108组合",
          {{Unit::生产厂家标签, "海尔"},
           {Unit::视频解码标签, "大海尔"},
           {Unit::高频头框, "夏普6306"},
           {Unit::机器型号标签, "机器型号：海尔S30"}},
          HaierFields(),
          {},
          {}};
}

FamilySample SmallHaier() {
  // Maker 12, hardware 0201 (01 at 0x1FF04 picks the scheme), code bytes 0203.
  return {"SmallHaier",
          Family::Haier,
          HaierImage(kOneMegabyte, "02 01 00", "01 12 02 01 05 01 02 2E 40 70 80 01 02 03"),
          "小海尔 2023E+1108组合",
          {{Unit::生产厂家标签, "卓异"},
           {Unit::视频解码框, "2023E"},
           {Unit::视频解码标签, "小海尔"},
           {Unit::高频头框, "5812"}},
          HaierFields(),
          {},
          {}};
}

// ---- Guoxin ---------------------------------------------------------------------------

Fields GuoxinSmallFields() {
  // Bytes 0x1FE06 to 0x1FE08 between model and serial number belong to no field.
  return {
      {0x1FE01, 1, Unit::平台框},   {0x1FE02, 1, Unit::制造商框}, {0x1FE03, 2, Unit::硬件框},
      {0x1FE05, 1, Unit::型号框},   {0x1FE09, 4, Unit::序列号框}, {0x1FE0D, 2, Unit::版本框},
      {0x1FEF9, 3, Unit::三字节框}, {0x20001, 2, Unit::软件框},   {0x20003, 2, Unit::时间代码框}};
}

// Compared with the small layout, the block moves up by 0xFE00 and the software and time code by
// 0x10000. The three-byte field stays at 0x1FEF9, so it comes first in this list.
Fields GuoxinLargeFields() {
  return {{0x1FEF9, 3, Unit::三字节框}, {0x2FC01, 1, Unit::平台框}, {0x2FC02, 1, Unit::制造商框},
          {0x2FC03, 2, Unit::硬件框},   {0x2FC05, 1, Unit::型号框}, {0x2FC09, 4, Unit::序列号框},
          {0x2FC0D, 2, Unit::版本框},   {0x30001, 2, Unit::软件框}, {0x30003, 2, Unit::时间代码框}};
}

// The small layout with the given hardware code and three bytes.
Bytes GuoxinSmallImage(GuoxinScheme scheme, const std::string& hardware, const char* three) {
  // The scheme image must come first, because it creates the buffer that the following calls
  // patch.
  Bytes image = GuoxinSchemeImage(scheme, kOneMegabyte);
  // The hardware text must be exactly two bytes, such as "00 01". Any other count would shift the
  // model byte 03 away from 0x1FE05.
  Put(image, 0x1FE01, "01 05 " + hardware + " 03");
  Put(image, 0x1FE09, "12 34 56 78 01 02");
  Put(image, kGuoxinThreeBytes, three);
  Put(image, 0x20001, "01 02 1B 3C");
  return image;
}

FamilySample Guoxin3001Small() {
  return {"Guoxin3001Small",
          Family::Guoxin3001,
          GuoxinSmallImage(GuoxinScheme::Guoxin3001, "00 01", "00 69 48"),
          GuoxinSchemeText(GuoxinScheme::Guoxin3001),
          {{Unit::生产厂家标签, "皇视"},
           {Unit::视频解码框, "3001"},
           {Unit::机器型号标签, "机器型号：268B  板号:PCB-GX3001A1"}},
          GuoxinSmallFields(),
          {},
          {}};
}

// The image is put together here because GuoxinSmallImage writes to the small layout's positions.
// The three bytes 02 5C 0A also occur in the 6121 sample, where other maker and model texts are
// expected, so they do not name a receiver by themselves.
FamilySample Guoxin3001Large() {
  Bytes image = GuoxinSchemeImage(GuoxinScheme::Guoxin3001, kTwoMegabytes);
  Put(image, kGuoxinThreeBytes, "02 5C 0A");
  Put(image, 0x2FC01, "01 05 FD 73 03");
  Put(image, 0x2FC09, "12 34 56 78 01 02");
  Put(image, 0x30001, "01 02 1B 3C");
  return {"Guoxin3001Large",
          Family::Guoxin3001,
          std::move(image),
          GuoxinSchemeText(GuoxinScheme::Guoxin3001),
          {{Unit::生产厂家标签, "DTH"},
           {Unit::晶振数量框, "三晶"},
           {Unit::机器型号标签, "机器型号：ABS-2009"}},
          GuoxinLargeFields(),
          {},
          {}};
}

// The scheme image has the same four start bytes as the 3001 one. The added C0 at 0x92 is what
// turns it into the 6121 scheme.
FamilySample Guoxin6121() {
  return {"Guoxin6121",
          Family::Guoxin6121,
          GuoxinSmallImage(GuoxinScheme::Guoxin6121, "00 00", "02 5C 0A"),
          GuoxinSchemeText(GuoxinScheme::Guoxin6121),
          {{Unit::生产厂家标签, "集信"},
           {Unit::视频解码框, "6121"},
           {Unit::机器型号标签, "机器型号：V5"}},
          GuoxinSmallFields(),
          {},
          {}};
}

// The NEC scheme text holds the 6121 keyword.
FamilySample Nec() {
  // The text contains D61216, and the digits 6121 inside it lead to the same family as the sample
  // above. The family value therefore does not identify a sample; the name does.
  return {"Nec",
          Family::Guoxin6121,
          GuoxinSmallImage(GuoxinScheme::Nec, "00 00", "01 71 76"),
          GuoxinSchemeText(GuoxinScheme::Nec),
          {{Unit::生产厂家标签, "三星高清王"},
           {Unit::信号解调框, "6121"},
           {Unit::机器型号标签, "机器型号：HS-159"}},
          GuoxinSmallFields(),
          {},
          {}};
}

// ---- Huaya ----------------------------------------------------------------------------

// Platform 01, maker 12, hardware code 0007, serial, version, model, stored low byte first.
constexpr const char* kHuayaBlock = "01 12 07 00 78 56 34 12 02 01 05";

// The block is 11 bytes long, with the model last at start + 10. From kHuayaBlock, the bytes 07 00
// stand for hardware code 0007 and 78 56 34 12 for serial number 12345678.
Fields HuayaBlockFields(long long start) {
  return {{start, 1, Unit::平台框},     {start + 1, 1, Unit::制造商框},
          {start + 2, 2, Unit::硬件框}, {start + 4, 4, Unit::序列号框},
          {start + 8, 2, Unit::版本框}, {start + 10, 1, Unit::型号框}};
}

Fields DateAndSoftware(long long date, long long software) {
  Fields fields = {{date, 4, Unit::时间框}, {software, 2, Unit::软件框}};
  // The software field lies before the date in some layouts, for example 0x3FF95 against 0x3FF9D.
  // Swapping keeps the list in position order.
  if (software < date) std::swap(fields[0], fields[1]);
  return fields;
}

FamilySample HuayaGenuine() {
  // Hardware code 0003 and the fingerprints of its first row.
  Bytes image = HuayaImage(HuayaScheme::Genuine, kOneMegabyte,
                           {Hex(0x10025, "70 63 DD F3"), Hex(0x10301, "20 00 01 00 DC"),
                            Hex(0x3FE81, "01 12 03 00 78 56 34 12 02 01 05"),
                            Hex(0x4B09D, "20 10 07 30"), Hex(0xDFF96, "34 12")});
  // The two fingerprints appear in the field list without a unit, because they only pick the row
  // and are not shown.
  return {"HuayaGenuine",
          Family::HuayaGenuine,
          std::move(image),
          "此文件用于华亚正版机或高仿机",
          {{Unit::生产厂家标签, "卓异华亚高仿机"},
           {Unit::高频头框, "M88TS2020"},
           {Unit::机器型号标签, "机器版号：PCB-900+TS2020"}},
          Joined({{{0x10025, 4, std::nullopt}, {0x10301, 5, std::nullopt}},
                  HuayaBlockFields(0x3FE81),
                  DateAndSoftware(0x4B09D, 0xDFF96)}),
          {},
          {}};
}

// A dedicated file: the Huaya start, the bytes that pick the maker, the block, date and
// software field.
Bytes DedicatedImage(std::vector<Patch> selection) {
  Bytes image = MakeImage(kOneMegabyte, {Hex(1, "3F 01 00 10"), Hex(0x3FF01, kHuayaBlock),
                                         Hex(0x9D81D, "20 10 07 30"), Hex(0xDFF95, "12 34")});
  // The selection is patched in last, so it would win over the common bytes at the same position.
  // An empty selection leaves the common image as it is.
  return Patched(std::move(image), selection);
}

Fields DedicatedFields() {
  return Joined({HuayaBlockFields(0x3FF01), DateAndSoftware(0x9D81D, 0xDFF95)});
}

// An application that starts like firmware and is long enough for the probe byte.
Bytes ApplicationWith(long long probe_position, std::uint8_t probe_byte) {
  // The last byte of the result sits at the 1-based probe position: for 0x493D the size is 0x493D
  // and the probe is at index 0x493C. The position must be at least 0x2000, or the resize would
  // cut into the firmware-like start. The filler between them is zero.
  Bytes application = FirmwareLikeBytes(0x2000);
  application.resize(static_cast<std::size_t>(probe_position), 0x00);
  application.back() = probe_byte;
  return application;
}

using Packer = Bytes (*)(const Bytes&);

struct StreamForm {
  const char* suffix;
  Packer pack;
};

// Every row here adds one more sample for each branch that unpacks an application, since
// BuildSamples loops over this table. The suffix keeps the names of those samples distinct.
constexpr StreamForm kStreamForms[] = {{"KnownSize", &PackWithKnownSize},
                                       {"EndMarker", &PackWithEndMarker}};

// Completes a sample in place and must run once per sample, as each call appends a suffix to the
// name.
void PackInto(FamilySample& sample, const StreamForm& form, Bytes application) {
  sample.name += form.suffix;
  // Packing has to happen before the application is moved into the sample below. The stream is
  // kept as well, so that a test can compare it with what stands in the image.
  sample.packed_stream = form.pack(application);
  sample.image =
      WithPackedStream(std::move(sample.image), kApplicationMarker, sample.packed_stream);
  sample.application = std::move(application);
}

// The image still holds the common block, date and software, but the field list stays empty
// because it names only what the branch reads.
FamilySample HuayaGospell() {
  // The file names its receiver without reading the image.
  return {"HuayaGospell",
          Family::HuayaDedicated,
          DedicatedImage({}),
          "此文件是华亚 HTV903+1108组合高斯贝尔专用",
          {{Unit::生产厂家标签, "华亚山寨机高斯贝尔专用文件"},
           {Unit::视频解码框, "HTV903"},
           {Unit::面板芯数框, "十四芯"}},
          {},
          {},
          {}};
}

// The byte 62 at 0xF07A is the sole difference from the image with the empty selection, and it
// changes the expected scheme text and maker.
FamilySample HuayaHuangshi() {
  return {"HuayaHuangshi",
          Family::HuayaDedicated,
          DedicatedImage({Hex(0xF07A, "62")}),
          "此文件是华亚 HTV903+1108组合皇视专用",
          {{Unit::生产厂家标签, "华亚山寨机皇视专用文件"},
           {Unit::晶振数量框, "单晶"},
           {Unit::运营商标签, "村村通平台"}},
          DedicatedFields(),
          {},
          {}};
}

// The first board of the file: 07 at 0x97DB5 of the application.
FamilySample HuayaZhuoyi(const StreamForm& form) {
  // The sample starts with an empty stream and application, and PackInto fills both.
  FamilySample sample = {"HuayaZhuoyi",
                         Family::HuayaDedicated,
                         DedicatedImage({Hex(0x18, "B2")}),
                         "此文件是华亚 HTV903+1108组合卓异专用",
                         {{Unit::生产厂家标签, "华亚山寨机卓异专用文件"},
                          {Unit::高频头框, "5810"},
                          {Unit::晶振数量框, "单晶"}},
                         DedicatedFields(),
                         {},
                         {}};
  PackInto(sample, form, ApplicationWith(0x97DB5, 0x07));
  return sample;
}

// A0 at 0xF00D selects this maker. The common block is the same as in the other dedicated images,
// so its maker byte 12 does not decide the result.
FamilySample HuayaTiancheng() {
  return {"HuayaTiancheng",
          Family::HuayaDedicated,
          DedicatedImage({Hex(0xF00D, "A0")}),
          "此文件是华亚 HTV903+1108组合天诚专用",
          {{Unit::生产厂家标签, "华亚山寨机天诚专用文件"},
           {Unit::晶振数量框, "双晶"},
           {Unit::运营商标签, "村村通平台"}},
          DedicatedFields(),
          {},
          {}};
}

// The first board: F6 at 0x493D of the application.
FamilySample HuayaYSeries(const StreamForm& form) {
  // The image is not made by DedicatedImage, since the block lies at 0x3FE81 and not at 0x3FF01.
  // The start bytes are the same, and position 0x18 holds 5F where the dedicated sample with an
  // application has B2. The probe byte is missing from the field list because it belongs to the
  // unpacked application, not to the image.
  FamilySample sample = {
      "HuayaYSeries",
      Family::HuayaYSeries,
      MakeImage(kOneMegabyte, {Hex(1, "3F 01 00 10"), Hex(0x18, "5F"), Hex(0x3FE81, kHuayaBlock),
                               Hex(0x3FF95, "01 23"), Hex(0x3FF9D, "20 10 12 24")}),
      "华亚Y系列",
      {{Unit::生产厂家标签, "华亚通达通刷文件"},
       {Unit::高频头框, "M88TS2020"},
       {Unit::机器型号标签, "通达华亚20100730版小板通刷文件"}},
      Joined({HuayaBlockFields(0x3FE81), DateAndSoftware(0x3FF9D, 0x3FF95)}),
      {},
      {}};
  PackInto(sample, form, ApplicationWith(0x493D, 0xF6));
  return sample;
}

// The software field is only four bytes before the date, at 0xBDB99 and 0xBDB9D, while the next
// two samples have them eight bytes apart.
FamilySample HuayaSingleDualCrystal() {
  return {
      "HuayaSingleDualCrystal",
      Family::HuayaSingleDualCrystal,
      HuayaImage(HuayaScheme::SingleDualCrystal, kOneMegabyte,
                 {Hex(0x3FE81, kHuayaBlock), Hex(0xBDB99, "34 12"), Hex(0xBDB9D, "20 10 07 30")}),
      "此文件用于华亚 HTV903+1108组合6芯单双晶",
      {{Unit::生产厂家标签, "三星数码王/小霸王/天地星/松下科技星"},
       {Unit::晶振数量框, "单双晶"},
       {Unit::面板芯数框, "六芯"}},
      Joined({HuayaBlockFields(0x3FE81), DateAndSoftware(0xBDB9D, 0xBDB99)}),
      {},
      {}};
}

// The maker byte 12 of the block names the maker.
FamilySample HuayaIronCase() {
  return {
      "HuayaIronCase",
      Family::HuayaIronCase,
      HuayaImage(HuayaScheme::IronCase, kOneMegabyte,
                 {Hex(0x3FE81, kHuayaBlock), Hex(0x3FF95, "01 23"), Hex(0x3FF9D, "20 10 12 24")}),
      "此文件用于华亚 HTV903+1108组合卓异铁壳山寨机",
      {{Unit::生产厂家标签, "华亚山寨机卓异铁壳专用文件"},
       {Unit::高频头框, "5810"},
       {Unit::晶振数量框, "双晶"}},
      Joined({HuayaBlockFields(0x3FE81), DateAndSoftware(0x3FF9D, 0x3FF95)}),
      {},
      {}};
}

// The patches equal those of the iron-case sample, so the scheme bytes alone account for the
// different tuner text, 5812 in place of 5810.
FamilySample HuayaShangguangdian() {
  return {
      "HuayaShangguangdian",
      Family::HuayaShangguangdian,
      HuayaImage(HuayaScheme::Shangguangdian, kOneMegabyte,
                 {Hex(0x3FE81, kHuayaBlock), Hex(0x3FF95, "01 23"), Hex(0x3FF9D, "20 10 12 24")}),
      "此文件用于上广电华亚 HTV903+1108组合山寨机",
      {{Unit::视频解码框, "HTV903"},
       {Unit::高频头框, "5812"},
       {Unit::晶振数量框, "双晶"},
       {Unit::面板芯数框, "十芯"}},
      Joined({HuayaBlockFields(0x3FE81), DateAndSoftware(0x3FF9D, 0x3FF95)}),
      {},
      {}};
}

// ---- AVL1118 --------------------------------------------------------------------------

Fields AvlFields() {
  // The date is stored in three pieces with one unread byte after the year and one after the
  // month. All three are shown in the same unit, so a unit can occur more than once in a field
  // list.
  return {{0x1FF2F, 4, Unit::制造商框},  {0x1FF4F, 4, Unit::硬件框}, {0x1FF6F, 4, Unit::型号框},
          {0x1FF8F, 10, Unit::序列号框}, {0x1FFAF, 4, Unit::软件框}, {0x20061, 4, Unit::版本框},
          {0x20081, 4, Unit::时间框},    {0x20086, 2, Unit::时间框}, {0x20089, 2, Unit::时间框}};
}

// Maker, hardware and model are fields of four characters, 0x20 apart. A longer text would be
// stored but read only up to its fourth character.
Bytes AvlImage(std::string_view maker, std::string_view hardware, std::string_view model,
               std::vector<Patch> more = {}) {
  Bytes image = MakeImage(
      kOneMegabyte,
      {Hex(1, "24 1A 00 02 40"), Ascii(0x1FF2F, maker), Ascii(0x1FF4F, hardware),
       Ascii(0x1FF6F, model), Ascii(0x1FF8F, "0123456789"), Ascii(0x1FFAF, "V1.2"),
       Ascii(0x20061, "L1.0"), Ascii(0x20081, "2010"), Ascii(0x20086, "07"), Ascii(0x20089, "30")});
  return Patched(std::move(image), more);
}

// The maker 03 takes two of its four bytes, so the field also covers bytes that this text does not
// set.
FamilySample Avl1118SingleMode() {
  return {"Avl1118SingleMode",
          Family::Avl1118SingleMode,
          AvlImage("03", "1003", "07"),
          "中天联科单模 AVL1118方案",
          {{Unit::生产厂家标签, "天诚"},
           {Unit::信号解调框, "1118"},
           {Unit::高频头框, "5812"},
           {Unit::面板芯数框, "五芯"}},
          AvlFields(),
          {},
          {}};
}

// E0 at 0x338 picks the dual-mode scheme and keys the maker's row.
FamilySample Avl1118DualMode() {
  // Here the codes are stored as text with their prefix: 0x08 is four characters and fills the
  // maker field completely.
  return {"Avl1118DualMode",
          Family::Avl1118DualMode,
          AvlImage("0x08", "0x65", "0x01", {Hex(0x338, "E0")}),
          "中天联科双模 AVL1118+3103组合",
          {{Unit::生产厂家标签, "通达"},
           {Unit::信号解调框, "1118+3103"},
           {Unit::高频头框, "AV2026"},
           {Unit::面板芯数框, "六芯"}},
          Joined({{{0x338, 1, std::nullopt}}, AvlFields()}),
          {},
          {}};
}

// ---- ALi ------------------------------------------------------------------------------

Fields AliBlockFields() {
  // The block is 11 bytes long like the Huaya one, but the model comes before the serial number
  // and the multi-byte values are stored high byte first.
  return {{0x35081, 1, Unit::平台框},     {0x35082, 1, Unit::制造商框},
          {0x35083, 2, Unit::硬件框},     {0x35085, 1, Unit::型号框},
          {0x35086, 4, Unit::序列号框},   {0x3508A, 2, Unit::版本框},
          {0x35481, 2, Unit::软件框},     {0x35483, 2, Unit::时间代码框},
          {0x3548C, 2, Unit::下行频率框}, {0x35490, 2, Unit::下行符号率框}};
}

// Maker 05, so that the separate row of 2 MB images stays out of it.
Bytes AliImage(long long length, std::vector<Patch> fingerprints) {
  Bytes image = MakeImage(
      length, {Hex(1, "E3 00 00 10"), Hex(0x35081, "01 05 00 04 02 12 34 56 78 01 02"),
               Hex(0x35481, "01 02 1B 3C"), Hex(0x3548C, "2E 40"), Hex(0x35490, "70 80")});
  return Patched(std::move(image), fingerprints);
}

// The two fingerprints lie below the block, so they go first in the joined list to keep it in
// position order.
FamilySample AliOneMegabyte() {
  return {"AliOneMegabyte",
          Family::Ali,
          AliImage(kOneMegabyte, {Hex(0x105, "18 14"), Hex(0x1E9, "50 27")}),
          "阿里 M3330+1108组合方案",
          {{Unit::生产厂家标签, "高斯贝尔"},
           {Unit::视频解码框, "M3330"},
           {Unit::高频头框, "AV2020"},
           {Unit::晶振数量框, "三晶"}},
          Joined({{{0x105, 2, std::nullopt}, {0x1E9, 2, std::nullopt}}, AliBlockFields()}),
          {},
          {}};
}

// Maker and scheme text are the same as in the one-megabyte sample. The tuner text, 5812 against
// AV2020, shows that a different row was hit.
FamilySample AliTwoMegabytes() {
  return {"AliTwoMegabytes",
          Family::Ali,
          AliImage(kTwoMegabytes, {Hex(0x0A, "02 00"), Hex(0x1EE, "46 04")}),
          "阿里 M3330+1108组合方案",
          {{Unit::生产厂家标签, "高斯贝尔"},
           {Unit::高频头框, "5812"},
           {Unit::晶振数量框, "三晶"},
           {Unit::面板芯数框, "十四芯"}},
          Joined({{{0x0A, 2, std::nullopt}, {0x1EE, 2, std::nullopt}}, AliBlockFields()}),
          {},
          {}};
}

// The order follows the keyword chain, and a new sample belongs next to the others of its family.
// A sample function that is not called here never reaches a test.
std::vector<FamilySample> BuildSamples() {
  std::vector<FamilySample> samples;
  samples.push_back(BigHaier());
  samples.push_back(SmallHaier());
  samples.push_back(Guoxin3001Small());
  samples.push_back(Guoxin3001Large());
  samples.push_back(Guoxin6121());
  samples.push_back(Nec());
  samples.push_back(HuayaGenuine());
  samples.push_back(HuayaGospell());
  samples.push_back(HuayaHuangshi());
  for (const StreamForm& form : kStreamForms) samples.push_back(HuayaZhuoyi(form));
  samples.push_back(HuayaTiancheng());
  for (const StreamForm& form : kStreamForms) samples.push_back(HuayaYSeries(form));
  samples.push_back(HuayaSingleDualCrystal());
  samples.push_back(HuayaIronCase());
  samples.push_back(HuayaShangguangdian());
  samples.push_back(Avl1118SingleMode());
  samples.push_back(Avl1118DualMode());
  samples.push_back(AliOneMegabyte());
  samples.push_back(AliTwoMegabytes());
  return samples;
}

}  // namespace

const std::vector<FamilySample>& FamilySamples() {
  // A local static is built once, on the first call, and that initialization is thread-safe in
  // C++. This avoids making the large images again for each caller and keeps the returned
  // reference valid between tests.
  static const std::vector<FamilySample> samples = BuildSamples();
  return samples;
}

const FamilySample* FindFamilySample(std::string_view name) {
  for (const FamilySample& sample : FamilySamples()) {
    if (sample.name == name) return &sample;
  }
  return nullptr;
}

std::string SampleFileName(const FamilySample& sample) {
  return sample.name + FamilyFileExtension(sample.family);
}

}  // namespace tavrin::testing
