/*
 * Checks that AddedMembers survives a round trip through its JSON text, that parsing tolerates
 * members of the wrong type, and that merging unites two values.
 */
#include <gtest/gtest.h>

#include "Hooks/AddedMembers.h"

namespace {

TEST(AddedMembers, ReadsBackWhatItWrites) {
  const AddedMembers added{true, {"Stop", "SessionStart"}};
  // Stop was given first but SessionStart is written first: the events come out sorted.
  EXPECT_EQ(added.text(), "{\"events\":[\"SessionStart\",\"Stop\"],\"hooks\":true}\n");
  EXPECT_EQ(AddedMembers::fromText(added.text()), added);
  EXPECT_EQ(AddedMembers::fromText(AddedMembers{}.text()), AddedMembers{});
}

TEST(AddedMembers, ReadsLeniently) {
  EXPECT_EQ(AddedMembers::fromText(R"({"hooks":"yes","events":["Stop",1,null]})"),
            (AddedMembers{false, {"Stop"}}));
  EXPECT_EQ(AddedMembers::fromText(R"({"events":{"Stop":1}})"), AddedMembers{});
  // Broken JSON or a top level that is not an object gives nullopt, not a default value.
  for (const char* text : {"", "not json", "[]", "true", "{\"hooks\":"})
    EXPECT_EQ(AddedMembers::fromText(text), std::nullopt) << text;
}

TEST(AddedMembers, MergingKeepsBoth) {
  EXPECT_EQ((AddedMembers{false, {"Stop"}}.mergedWith(AddedMembers{true, {"SessionEnd"}})),
            (AddedMembers{true, {"SessionEnd", "Stop"}}));
}

}  // namespace
