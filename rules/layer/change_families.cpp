// The families of the option layer cover every field of the record exactly
// once, and each family has the members that its callers count on.
#include "rules/layer/change_families.h"

#include <cstddef>

#include "rules/units/unit_requirements.h"

using settings::FieldKind;
using settings::FieldStorage;

namespace rules {

namespace {

template <class Predicate>
constexpr std::size_t CountFields(Predicate&& holds) {
    std::size_t count = 0;
    for (const OptionFamilies& field : kOptionFamilies)
        if (holds(field)) ++count;
    return count;
}

constexpr bool Is(const OptionFamilies& field, FieldKind kind, FieldStorage storage) {
    return field.kind == kind && field.storage == storage;
}

constexpr bool IsText(const OptionFamilies& field) { return field.storage == FieldStorage::Text; }
constexpr bool IsBlock(const OptionFamilies& field) { return field.storage == FieldStorage::Bytes; }
constexpr bool IsNumber(const OptionFamilies& field) { return !IsText(field) && !IsBlock(field); }

constexpr bool EveryFieldOnceInSchemaOrder() {
    for (std::size_t i = 0; i < kOptionFamilies.size(); ++i)
        if (kOptionFamilies[i].field != i) return false;
    return true;
}

constexpr auto kLayer = [](const OptionFamilies& f) { return f.entry == OptionEntry::kLayer; };
constexpr auto kApp = [](const OptionFamilies& f) { return f.entry == OptionEntry::kApp; };
constexpr auto kDirect = [](const OptionFamilies& f) { return f.entry == OptionEntry::kDirect; };

// Every field, once each.
static_assert(kOptionFamilies.size() == settings::kCoreDataFieldCount && settings::kCoreDataFieldCount == 235);
static_assert(EveryFieldOnceInSchemaOrder());

// Change: 193 members of the layer and 20 of the application core; the 22
// other fields have none.
static_assert(CountFields(kLayer) == 193);
static_assert(CountFields(kApp) == 20);
static_assert(CountFields(kDirect) == 22);
static_assert(CountFields([](const OptionFamilies& f) { return f.HasChange(); }) == 213);

// Of the layer's members, 40 have no setter and record their field
// themselves; so do five of the application core's.
static_assert(CountFields([](const OptionFamilies& f) { return kLayer(f) && !f.hasSetter; }) == 40);
static_assert(CountFields([](const OptionFamilies& f) { return kApp(f) && !f.hasSetter; }) == 5);
static_assert(CountFields([](const OptionFamilies& f) { return kDirect(f) && !f.hasSetter; }) == 0);

// The values the layer's members take.
constexpr std::size_t LayerMembersOf(FieldStorage storage) {
    return CountFields([storage](const OptionFamilies& f) { return kLayer(f) && f.storage == storage; });
}
static_assert(LayerMembersOf(FieldStorage::U8) == 135);
static_assert(LayerMembersOf(FieldStorage::U16) == 13);
static_assert(LayerMembersOf(FieldStorage::U32) == 18);
static_assert(LayerMembersOf(FieldStorage::I32) == 9);
static_assert(LayerMembersOf(FieldStorage::Text) == 14);
static_assert(LayerMembersOf(FieldStorage::Bytes) == 4);

// Apply: one member per field, 213 through an entry point (the holder form)
// and 22 direct, by value type.
constexpr std::size_t HolderApplyOf(FieldKind kind, FieldStorage storage) {
    return CountFields([=](const OptionFamilies& f) { return f.HasChange() && Is(f, kind, storage); });
}
constexpr std::size_t DirectApplyOf(FieldKind kind, FieldStorage storage) {
    return CountFields([=](const OptionFamilies& f) { return kDirect(f) && Is(f, kind, storage); });
}
static_assert(HolderApplyOf(FieldKind::S, FieldStorage::U8) == 147);
static_assert(DirectApplyOf(FieldKind::S, FieldStorage::U8) == 14);
static_assert(HolderApplyOf(FieldKind::S, FieldStorage::U32) == 0);
static_assert(DirectApplyOf(FieldKind::S, FieldStorage::U32) == 3);
static_assert(HolderApplyOf(FieldKind::R, FieldStorage::I32) == 9);
static_assert(DirectApplyOf(FieldKind::R, FieldStorage::I32) == 0);
static_assert(HolderApplyOf(FieldKind::R, FieldStorage::U32) == 22);
static_assert(DirectApplyOf(FieldKind::R, FieldStorage::U32) == 3);
static_assert(HolderApplyOf(FieldKind::R, FieldStorage::U16) == 13);
static_assert(DirectApplyOf(FieldKind::R, FieldStorage::U16) == 0);
static_assert(HolderApplyOf(FieldKind::A, FieldStorage::Text) == 18);
static_assert(DirectApplyOf(FieldKind::A, FieldStorage::Text) == 2);
static_assert(HolderApplyOf(FieldKind::A, FieldStorage::Bytes) == 4);
static_assert(DirectApplyOf(FieldKind::A, FieldStorage::Bytes) == 0);

// Copy: 44 members, each through the entry point of its own field.
constexpr auto kCopied = [](const OptionFamilies& f) { return f.copy == OptionCopy::kCopy; };
static_assert(CountFields(kCopied) == 44);
static_assert(CountFields([](const OptionFamilies& f) { return kCopied(f) && !kLayer(f); }) == 0);
static_assert(CountFields([](const OptionFamilies& f) { return kCopied(f) && f.storage == FieldStorage::U8; }) == 28);
static_assert(CountFields([](const OptionFamilies& f) { return kCopied(f) && f.storage == FieldStorage::U16; }) == 5);
static_assert(CountFields([](const OptionFamilies& f) {
                  return kCopied(f) && (f.storage == FieldStorage::U32 || f.storage == FieldStorage::I32);
              }) == 10);
static_assert(CountFields([](const OptionFamilies& f) { return kCopied(f) && IsText(f); }) == 1);

// Compare: 86 members; every field falls under one rule, each rule on the
// kind of field it reads.
static_assert(CountFields([](const OptionFamilies& f) { return f.IsCompareMember(); }) == 86);
static_assert(CountFields([](const OptionFamilies& f) { return f.compare == OptionCompare::kMaskedMember; }) == 65);
static_assert(CountFields([](const OptionFamilies& f) { return f.compare == OptionCompare::kTextMember; }) == 16);
static_assert(CountFields([](const OptionFamilies& f) { return f.compare == OptionCompare::kBlockMember; }) == 4);
static_assert(CountFields([](const OptionFamilies& f) { return f.compare == OptionCompare::kPaperSize; }) == 1);
static_assert(CountFields([](const OptionFamilies& f) {
                  const bool textRule = f.compare == OptionCompare::kText || f.compare == OptionCompare::kTextMember ||
                                        f.compare == OptionCompare::kBinderTextMember;
                  return textRule != IsText(f) && f.compare != OptionCompare::kPaperPart;
              }) == 0);
static_assert(CountFields([](const OptionFamilies& f) {
                  return (f.compare == OptionCompare::kBlockMember) != IsBlock(f);
              }) == 0);
static_assert(CountFields([](const OptionFamilies& f) {
                  const bool numberRule = f.compare == OptionCompare::kEqual || f.compare == OptionCompare::kMasked ||
                                          f.compare == OptionCompare::kMaskedMember ||
                                          f.compare == OptionCompare::kPaperSize;
                  return numberRule && !IsNumber(f);
              }) == 0);

// The comparison masks exactly the options that the entry points test
// against the installed units, and those are the options the reset puts
// back; each is tested by one row only.
constexpr bool MasksMatchTheInstallationTests() {
    for (const OptionFamilies& f : kOptionFamilies)
        if (f.IsMasked() != (InstallationTestOf(f.field) != nullptr)) return false;
    std::size_t members = 0;
    for (const InstallationTest& test : kInstallationTests) members += test.members.size();
    return members == 72;
}
static_assert(MasksMatchTheInstallationTests());
static_assert(CountFields([](const OptionFamilies& f) { return f.IsMasked(); }) == 72);

// An installation test is made only by an entry point.
static_assert(CountFields([](const OptionFamilies& f) {
                  return InstallationTestOf(f.field) != nullptr && !f.HasChange();
              }) == 0);

}  // namespace

}  // namespace rules
