/*
 * Widens the text, lowers it character by character under a fixed locale, so the process locale
 * has no say, and narrows it again.
 */
#include "server/content/FoldCase.h"

#include <boost/locale/encoding_utf.hpp>
#include <locale>

namespace server {

std::string FoldCase(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    auto wide = boost::locale::conv::utf_to_utf<wchar_t>(text.data(), text.data() + text.size());
    std::use_facet<std::ctype<wchar_t>>(unicode).tolower(wide.data(), wide.data() + wide.size());
    return boost::locale::conv::utf_to_utf<char>(wide);
}

}  // namespace server
