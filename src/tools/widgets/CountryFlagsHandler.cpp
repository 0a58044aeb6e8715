#include "tools/widgets/CountryFlagsHandler.h"

#include "engine/assets/Assets.h"

namespace tools {

void CountryFlagsHandler::LoadCountryFlag(const std::string& code, engine::Picture* flag) {
    // The code comes from another player, who must not be able to name just any picture.
    const bool isFlag = code.size() == 2 && engine::Assets::Has(engine::AssetKind::Picture, code);
    flag->SetKey(isFlag ? code : "");
}

}  // namespace tools
