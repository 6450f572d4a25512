#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

/// How the progress store finds its way in a save document, the same way when it reads and when
/// it writes: elements by their name without a namespace prefix, the first copy of each, in the
/// fixed shape of the file (root, its sections, their entries).
namespace SaveDocument {

/// A save file is a few kilobytes; one larger than this is damaged, whatever it holds.
inline constexpr std::uintmax_t kMaxBytes = 4 * 1024 * 1024;
/// root/section/entry: no element of a save file lies deeper.
inline constexpr int kMaxDepth = 3;

/// The name without a namespace prefix.
std::string_view LocalName(const pugi::xml_node& node);
/// The first child element of that local name, or an empty node.
pugi::xml_node FirstElement(const pugi::xml_node& parent, std::string_view localName);
/// The record id an element addresses: its "id" read as an integer.
std::optional<int> IdOf(const pugi::xml_node& element);
/// Where an element is, for messages: "UserStats/Coins", "Levels/Level id "3"".
std::string Where(const pugi::xml_node& element);

/// The path of the first element nested deeper than an entry, or nullopt when there is none.
std::optional<std::string> TooDeep(const pugi::xml_document& document);

/// Removes the later copies of every section, of every UserStats entry and of every record id,
/// so that reading and writing both find the first. Returns a line for each copy removed.
std::vector<std::string> RemoveDuplicates(pugi::xml_node root);

}  // namespace SaveDocument
