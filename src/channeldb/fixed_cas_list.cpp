/*
 * Builds the fixed conditional-access list from a constant text of "name:0xmask" lines.
 * fixedCasList splits the text into lines, then splits each line at ':'. The part after the colon
 * becomes the mask through hexField, and the line order becomes the list order.
 */
#include "channeldb/fixed_cas_list.h"

#include "base/conversions.h"

namespace tt {
namespace {

// Thirty lines, each mask a single bit doubling from 0x1 to 0x20000000, so each system owns a
// distinct bit of a channel's mask.
constexpr const char* kFixedCasText = "others:0x1\n"
                                      "Mediaguard:0x2\n"
                                      "Eurodec:0x4\n"
                                      "Viaccess:0x8\n"
                                      "Irdeto:0x10\n"
                                      "Digicipher:0x20\n"
                                      "Videoguard:0x40\n"
                                      "Conax:0x80\n"
                                      "Cryptoworks:0x100\n"
                                      "PowerVu:0x200\n"
                                      "Betacrypt:0x400\n"
                                      "Nagravision:0x800\n"
                                      "Codicrypt:0x1000\n"
                                      "BISS:0x2000\n"
                                      "Accessgate:0x4000\n"
                                      "EasyCas:0x8000\n"
                                      "Alpahcrypt:0x10000\n"
                                      "Skypilot:0x20000\n"
                                      "Skycrypt:0x40000\n"
                                      "Neotion SHL:0x80000\n"
                                      "Dreamcrypt:0x100000\n"
                                      "Thalescrypt:0x200000\n"
                                      "KeyFly:0x400000\n"
                                      "DG-Crypt:0x800000\n"
                                      "X-Crypto:0x1000000\n"
                                      "Omnicrypt:0x2000000\n"
                                      "DRE_Crypt:0x4000000\n"
                                      "Z_Crypt:0x8000000\n"
                                      "Griffin:0x10000000\n"
                                      "RusCrypt:0x20000000";

} // namespace

CasList fixedCasList()
{
    CasList list;
    for (const auto& line : splitText(kFixedCasText, '\n')) {
        const auto fields = splitText(line, ':');
        // A line without a colon gets mask 0. A name containing a space stays whole, as only ':'
        // separates fields.
        list.push_back({fields[0], fields.size() > 1 ? hexField(fields[1]) : 0});
    }
    return list;
}

} // namespace tt
