/*
 * Lists the boards as probes: a position in the unpacked application, the byte expected there and
 * the texts to show. Eleven rows test the same position, 0x493D, for different values, so at most
 * one of them can match and their order among themselves is free. The last row looks at 0x00DA
 * instead, so its place matters: an application with 0x10 at 0x493D and 0x89 at 0x00DA gets the
 * third row.
 */
#include "identify/huaya_yseries_boards.h"

#include <array>
#include <optional>

namespace tavrin {
namespace {

// RunHuayaYSeriesBranch writes the maker label itself before it probes, so the rows carry none.
constexpr std::optional<std::string_view> kNoMaker = std::nullopt;

// Columns: position, byte, then the texts from 视频解码框 to 机器型号标签. The last row's
// "M8TS2020" stands as the firmware's makers wrote it.
// clang-format off
constexpr std::array<ApplicationProbe, 12> kBoards = {{
    {0x493D, 0xF6, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20100730版小板通刷文件"}},
    {0x493D, 0xF8, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20100730版大板通刷文件"}},
    {0x493D, 0x10, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "LW37", "单晶", "十芯", "机器版号：Y37S-9AAT"}},
    {0x493D, 0x5A, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "夏普6306", "单晶", "十芯", "机器版号：Y3XS-8CA"}},
    {0x493D, 0x8F, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20100429版大板通刷文件"}},
    {0x493D, 0x8D, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20100429版小板通刷文件"}},
    {0x493D, 0x05, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20101224版小板通刷文件"}},
    {0x493D, 0x07, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20101224版大板通刷文件"}},
    {0x493D, 0xCE, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20100708版大板通刷文件"}},
    {0x493D, 0xCC, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "M88TS2020", "单晶", "十芯", "通达华亚20100708版小板通刷文件"}},
    {0x493D, 0x21, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "5812", "单晶", "十一芯", "艾雷特 Y35-8CA"}},
    {0x00DA, 0x89, {kNoMaker, "HTV903", "华亚", "3121", "中天联科", "M8TS2020", "单晶", "十芯", "机器版号：Y3HO-95BT"}},
}};
// clang-format on

}  // namespace

std::span<const ApplicationProbe> HuayaYSeriesBoards() {
  return kBoards;
}

}  // namespace tavrin
