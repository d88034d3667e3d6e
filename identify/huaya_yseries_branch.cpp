/*
 * Shows the parameter block in one run, writes a fixed maker text, then unpacks the application
 * from the image and lets one of its bytes pick the board texts.
 */
#include "identify/huaya_yseries_branch.h"

#include "identify/huaya_parameter_block.h"
#include "identify/huaya_yseries_boards.h"
#include "identify/unpack_and_probe.h"

namespace tavrin {
namespace {

constexpr HuayaBlockChoice kBlockChoice = {0x3FE81, 0x3FF9D, 0x3FF95,
                                           HuayaBlockChoice::SoftwareOrder::Stored,
                                           HuayaBlockChoice::TimeBox::Widened};
constexpr std::string_view kMakerText = "华亚通达通刷文件";
// Beside the desktop folder, or in the current folder when that is unknown.
constexpr std::string_view kUnpackedFileName = "华亚解压APP.bin";

}  // namespace

void RunHuayaYSeriesBranch(AppContext& context) {
  ShowHuayaParameterBlock(context, kBlockChoice);
  context.units.SetText(Unit::生产厂家标签, Text(kMakerText));
  // Folder and name are joined with no separator added; an empty folder text leaves the bare file
  // name.
  UnpackAndProbe(context, context.platform.DesktopFolder() + Text(kUnpackedFileName),
                 HuayaYSeriesBoards());
}

}  // namespace tavrin
