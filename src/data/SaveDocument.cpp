/*
 * Looks up elements of a pugixml save document by name, ignoring any namespace prefix, reports
 * nesting that is too deep and takes out repeated entries. RemoveDuplicates works from the outside
 * in: whole sections, then the single stats, then the records by id, each pass starting from the
 * first match that FirstElement finds. Nodes are handles into the caller's document, so a removal
 * changes that document at once. What was removed comes back as lines of text; nothing is kept
 * between calls.
 */
#include "data/SaveDocument.h"

#include <set>
#include <sstream>
#include <utility>

#include "data/SaveFileTags.h"
#include "data/SaveValueText.h"

namespace SaveDocument {
namespace {

using Tags = SaveFileTags;

constexpr const char* kSections[] = {
    Tags::xmlConfigVersion,      Tags::UserStatsRoot, Tags::CharactersRoot,
    Tags::VehiclesRoot,          Tags::LevelsRoot,    Tags::LevelsRootChallange,
    Tags::LevelsRootMultiplayer,
};

constexpr const char* kStats[] = {
    Tags::Exp,
    Tags::Level,
    Tags::SoftCurrency,
    Tags::HardCurrency,
    Tags::Stars,
    Tags::CurrentCharacter,
    Tags::CurrentVehicle,
};

// Pairs a section with the element name of its records, which may repeat there as long as their
// ids differ.
constexpr std::pair<const char*, const char*> kRecordSections[] = {
    {Tags::CharactersRoot, Tags::Character},
    {Tags::VehiclesRoot, Tags::Vehicle},
    {Tags::LevelsRoot, Tags::Level},
    {Tags::LevelsRootChallange, Tags::Level},
    {Tags::LevelsRootMultiplayer, Tags::Level},
};

// A removed copy goes to the log as it was in the file (up to a whole section of levels), so
// what it held can still be put back by hand.
std::string Text(const pugi::xml_node& node) {
  constexpr size_t kShown = 8192;
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  std::string text = std::move(out).str();
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

// Takes a later copy out of the document, with a line that says so.
void Remove(pugi::xml_node copy, std::vector<std::string>& lines) {
  // The line has to be built before the removal, which destroys the node that Where and Text read.
  lines.push_back(Where(copy) +
                  " appears before; the first is used and this copy removed: " + Text(copy));
  copy.parent().remove_child(copy);
}

// Removes the elements after `first` among its siblings that have its local name and that
// `isCopy` picks.
template <typename IsCopy>
void RemoveLaterCopies(const pugi::xml_node& first, IsCopy isCopy,
                       std::vector<std::string>& lines) {
  // With a null `first` there is no sibling, so an absent entry needs no check by the caller.
  for (pugi::xml_node node = first.next_sibling(); node;) {
    // Taken before a possible removal, after which `node` could no longer lead to its sibling.
    const pugi::xml_node next = node.next_sibling();
    if (node.type() == pugi::node_element && LocalName(node) == LocalName(first) && isCopy(node)) {
      Remove(node, lines);
    }
    node = next;
  }
}

}  // namespace

// Cuts after the last colon, so "a:b:c" gives "c". The view points into the document's own text
// and must not outlive the node.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node FirstElement(const pugi::xml_node& parent, std::string_view localName) {
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  }
  return {};
}

// Empty for a null element, a missing attribute or text that ParseInt does not accept.
std::optional<int> IdOf(const pugi::xml_node& element) {
  const pugi::xml_attribute id = element.attribute(Tags::id);
  return id ? SaveValueText::ParseInt(id.value()) : std::nullopt;
}

std::string Where(const pugi::xml_node& element) {
  std::string where = std::string(element.parent().name()) + "/" + element.name();
  if (const pugi::xml_attribute id = element.attribute(Tags::id)) {
    where += " id \"" + std::string(id.value()) + "\"";
  }
  return where;
}

std::optional<std::string> TooDeep(const pugi::xml_document& document) {
  // pugixml walks the tree without recursion, so a deep file costs no stack here.
  struct Finder : pugi::xml_tree_walker {
    pugi::xml_node found;
    bool for_each(pugi::xml_node& node) override {
      // Depth counts from 0 at the root element, so kMaxDepth nested levels pass and the first
      // element one level deeper ends the walk.
      if (node.type() != pugi::node_element || depth() < kMaxDepth) return true;
      found = node;
      return false;
    }
  } finder;
  pugi::xml_node whole = document;  // a handle: traversing changes nothing
  whole.traverse(finder);
  if (!finder.found) return std::nullopt;
  std::string path = finder.found.name();
  // Climbs until the document node, which is not an element, putting each parent's name in front.
  for (pugi::xml_node up = finder.found.parent(); up.type() == pugi::node_element;
       up = up.parent()) {
    path = std::string(up.name()) + "/" + path;
  }
  return path;
}

std::vector<std::string> RemoveDuplicates(pugi::xml_node root) {
  std::vector<std::string> lines;
  const auto any = [](const pugi::xml_node&) { return true; };
  for (const char* section : kSections) {
    if (const pugi::xml_node first = FirstElement(root, section)) {
      RemoveLaterCopies(first, any, lines);
    }
  }
  // Later copies of the section are already gone, so only the surviving one is searched.
  const pugi::xml_node stats = FirstElement(root, Tags::UserStatsRoot);
  for (const char* stat : kStats) {
    if (const pugi::xml_node first = FirstElement(stats, stat)) {
      RemoveLaterCopies(first, any, lines);
    }
  }
  for (const auto& [sectionTag, recordTag] : kRecordSections) {
    const pugi::xml_node first = FirstElement(FirstElement(root, sectionTag), recordTag);
    std::set<int> seen;
    if (const std::optional<int> id = IdOf(first)) seen.insert(*id);
    RemoveLaterCopies(
        first,
        [&](const pugi::xml_node& record) {
          const std::optional<int> id = IdOf(record);
          // Ids 1, 2, 2 keep the first two records and drop the third, whose insert finds 2
          // present. A record without a readable id is kept, as nothing shows what it repeats.
          return id && !seen.insert(*id).second;
        },
        lines);
  }
  return lines;
}

}  // namespace SaveDocument
