#include "formats/jkf_vocabulary.h"

#include <array>
#include <iterator>
#include <utility>

#include "model/move_entry.h"
#include "model/types.h"

namespace tovu::jkf {
namespace {

constexpr std::array<std::string_view, 16> kKinds = {
    "", "FU", "KY", "KE", "GI", "KI", "KA", "HI", "OU", "TO", "NY", "NK", "NG", "", "UM", "RY"};

constexpr std::pair<int, std::string_view> kSpecials[] = {
    {Resign, "TORYO"},          {Suspend, "CHUDAN"},
    {Repetition, "SENNICHITE"}, {Impasse, "JISHOGI"},
    {Mated, "TSUMI"},           {TimeLoss, "TIME_UP"},
    {EnteringKing, "KACHI"},    {IllegalLoss, "ILLEGAL_MOVE"},
};

constexpr std::array<std::string_view, 8> kPresets = {"HIRATE", "KY", "KA", "HI",
                                                      "HIKY",   "2",  "4",  "6"};

}  // namespace

std::string_view KindName(int kind) {
  return kind >= 0 && kind < static_cast<int>(kKinds.size())
             ? kKinds[static_cast<std::size_t>(kind)]
             : "";
}

int KindOfName(std::string_view name) {
  for (std::size_t k = 1; k < kKinds.size(); ++k)
    if (!kKinds[k].empty() && kKinds[k] == name) return static_cast<int>(k);
  return 0;
}

std::string_view SpecialName(int endCode) {
  for (const auto& [code, name] : kSpecials)
    if (code == endCode) return name;
  return "CHUDAN";
}

int EndCodeOfSpecial(std::string_view special) {
  for (const auto& [code, name] : kSpecials)
    if (name == special) return code;
  return -1;
}

std::string_view PresetName(int handicap) {
  return handicap >= 0 && handicap < static_cast<int>(kPresets.size())
             ? kPresets[static_cast<std::size_t>(handicap)]
             : "";
}

int HandicapOfPreset(std::string_view preset) {
  for (std::size_t h = 0; h < kPresets.size(); ++h)
    if (kPresets[h] == preset) return static_cast<int>(h);
  return -1;
}

const unsigned char* PresetRemovals(std::string_view preset) {
  // White's pieces each preset takes off, as the handicap names say.
  static constexpr unsigned char rightLance[] = {91, 0};
  static constexpr unsigned char three[] = {22, 82, 11, 0};
  static constexpr unsigned char five[] = {22, 82, 11, 91, 81, 0};
  static constexpr unsigned char fiveLeft[] = {22, 82, 11, 91, 21, 0};
  static constexpr unsigned char sevenLeft[] = {22, 82, 11, 91, 21, 81, 31, 0};
  static constexpr unsigned char sevenRight[] = {22, 82, 11, 91, 21, 81, 71, 0};
  static constexpr unsigned char eight[] = {22, 82, 11, 91, 21, 81, 31, 71, 0};
  static constexpr unsigned char ten[] = {22, 82, 11, 91, 21, 81, 31, 71, 41, 61, 0};
  if (preset == "KY_R") return rightLance;
  if (preset == "3") return three;
  if (preset == "5") return five;
  if (preset == "5_L") return fiveLeft;
  if (preset == "7_L") return sevenLeft;
  if (preset == "7_R") return sevenRight;
  if (preset == "8") return eight;
  if (preset == "10") return ten;
  return nullptr;
}

const std::string_view* RemovalPresets(std::size_t& count) {
  static constexpr std::string_view names[] = {"KY_R", "3", "5", "5_L", "7_L", "7_R", "8", "10"};
  count = std::size(names);
  return names;
}

}  // namespace tovu::jkf
