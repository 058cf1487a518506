#pragma once

namespace lk {

/// What a building of the town is for. The level maps hold these numbers.
enum class TownFunction {
    kTF_None = 0,
    kTF_RenCaiShiChang = 1,  ///< the staff market
    kTF_ShiCaiShangDian = 2, ///< the ingredient shop
    kTF_JiaJuShangDian = 3,  ///< the furniture shop, which leads into decoration mode
    kTF_DaoJuShangDian = 4,  ///< the equipment shop
    kTF_ChuYiXueYuan = 5,    ///< the cooking school
    kTF_DianYingYuan = 6,    ///< the cinema
};

} // namespace lk
