#pragma once

namespace lf {

// The banners "SoulCollectMode" and "SecondCollectionUI".
void AddSoulModeBanners();

} // namespace lf
