#pragma once

#include <string>
#include <string_view>

namespace starpath::bake {

// Replaces each "<?noto NAME [OLD NEW]...?>" with the shapes of that icon, 128 units square, with each OLD
// colour changed to its NEW one. Throws std::runtime_error for an icon or an old colour that is not there.
std::string ExpandNotoIcons(std::string_view svg);

}  // namespace starpath::bake
