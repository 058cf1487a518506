/*
 * Picks the configured asset folder, or programFolder() plus "/assets" if it is empty.
 */
#include "engine/headless/HeadlessPlatform.h"

#include "engine/services/Files.h"

namespace lk {

std::string HeadlessPlatform::assetFolder() const {
    return settings.assetFolder.empty() ? programFolder() + "/assets" : settings.assetFolder;
}

} // namespace lk
