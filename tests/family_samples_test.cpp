// The sample images stand in for real dumps in the benchmarks, the fuzzing corpus and
// the golden files, so each must reach its branch, hit its row and describe itself
// truthfully.
#include "support/family_samples.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "identify/unpack_lzma_application.h"
#include "support/lzma_streams.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "support/unit_checks.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::FamilySample;
using testing::FamilySamples;

// The parameter is an index into FamilySamples(), not a sample, so the test name can be looked up
// from the same index.
class FamilySampleTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  const FamilySample& sample() const { return FamilySamples()[GetParam()]; }
};

TEST_P(FamilySampleTest, ReachesItsBranchAndHitsItsRow) {
  const FamilySample& s = sample();
  // The packed files save their application on the desktop or in the current folder.
  testing::TempDir folder;
  // The current folder and the desktop both point to the one temporary folder, so a saved
  // application turns up there whichever of the two places its branch uses.
  testing::CurrentFolder here(folder.path());
  testing::CreatedWindow window;
  window.platform.OverrideDesktopFolder(folder.path());
  window.Identify(s.image);

  EXPECT_EQ(window.units().GetText(Unit::机型标签), s.scheme_text);
  // The scheme text alone must lead back to the family the sample claims; a changed text can
  // therefore break the choice of family even when the image is still recognised.
  EXPECT_EQ(SelectFamily(s.scheme_text), s.family);
  testing::Expected expected;
  for (const testing::UnitText& e : s.expected) expected.emplace_back(e.unit, e.text.c_str());
  testing::ExpectTexts(window.units(), expected);
  for (const testing::ImageField& field : s.fields) {
    if (field.shown_in) {
      EXPECT_NE(window.units().GetText(*field.shown_in), "")
          << UnitName(*field.shown_in) << " shows no field at " << field.position;
    }
  }

  // A sample without a packed application must leave the folder empty, so a branch that saves a
  // file it should not is caught here.
  if (s.application.empty()) {
    EXPECT_TRUE(testing::EntryNames(folder.path()).empty());
    return;
  }
  EXPECT_EQ(window.context.unpacked_application, s.application);
  const std::set<std::string> saved = testing::EntryNames(folder.path());
  // Exactly one file is expected, but its name is left open; the content is compared with both the
  // sample and the copy kept in the context.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(ReadWholeFile(folder.path() + "/" + *saved.begin()), s.application);
}

TEST_P(FamilySampleTest, DescribesItsOwnBytes) {
  const FamilySample& s = sample();
  const long long length = BytesLength(s.image);
  // Only whole images of 1 MB or 2 MB are accepted.
  EXPECT_TRUE(length == 0x100000 || length == 0x200000) << length;
  EXPECT_GE(s.expected.size(), 2u);

  // Fields must be listed by rising one-based position and must not overlap. A field at 5 with
  // length 3 covers 5 to 7, so free_from becomes 8 and the next field may start there at the
  // earliest.
  long long free_from = 1;
  for (const testing::ImageField& field : s.fields) {
    EXPECT_GE(field.position, free_from) << "field at " << field.position << " out of order";
    EXPECT_GE(field.length, 1);
    EXPECT_LE(field.position + field.length - 1, length) << "field at " << field.position;
    free_from = field.position + field.length;
  }

  // The packed stream and the unpacked application come as a pair: both filled or both empty.
  EXPECT_EQ(s.packed_stream.empty(), s.application.empty());
  if (s.packed_stream.empty()) return;
  // The search returns the first match, so the stream must not occur earlier in the image either.
  EXPECT_EQ(FindBytesPosition(s.image, s.packed_stream),
            testing::kApplicationMarker + testing::kStreamAfterMarker);
  EXPECT_EQ(UnpackLzmaApplication(s.image), s.application);
}

INSTANTIATE_TEST_SUITE_P(Samples, FamilySampleTest,
                         ::testing::Range(std::size_t{0}, FamilySamples().size()),
                         [](const auto& info) { return FamilySamples()[info.param].name; });

// The link index only moves forward, so a sample placed after one of a later family runs off the
// chain and fails. Samples of the same family may follow each other, as the index stays where it
// is. Because links without a sample are skipped silently, the second pass checks that each family
// in the chain is covered.
TEST(FamilySamples, CoverEveryBranchInChainOrderUnderDistinctNames) {
  const auto chain = FamilyKeywordChain();
  std::size_t link = 0;
  std::set<std::string> names;
  for (const FamilySample& s : FamilySamples()) {
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    while (link < chain.size() && chain[link].family != s.family) ++link;
    ASSERT_LT(link, chain.size()) << s.name << " is out of chain order";
  }
  std::set<Family> covered;
  for (const FamilySample& s : FamilySamples()) covered.insert(s.family);
  for (const KeywordBranch& entry : chain) {
    EXPECT_TRUE(covered.count(entry.family)) << entry.keyword;
  }
}

}  // namespace
}  // namespace tavrin
