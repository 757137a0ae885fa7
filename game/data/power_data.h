// One row of the power-series table 次方系数: powers of 1.2, 1.5 and 1.05 as decimal texts.
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 次方系数Data {
    // Exponent n, 0 to 207.
    int ID = 0;
    // 1.2 to the power n (decimal text).
    std::string 倍数1_2;
    // 1.5 to the power n (decimal text).
    std::string 倍数1_5;
    // 1.05 to the power n (decimal text).
    std::string 倍数1_04;
    // 150 × 1.2 to the power n, whole (decimal text).
    std::string 威力上限;

    次方系数Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    次方系数Data(int ID_, std::string 倍数1_2_, std::string 倍数1_5_, std::string 倍数1_04_,
                 std::string 威力上限_)
        : ID(ID_),
          倍数1_2(std::move(倍数1_2_)),
          倍数1_5(std::move(倍数1_5_)),
          倍数1_04(std::move(倍数1_04_)),
          威力上限(std::move(威力上限_)) {}

    bool operator==(const 次方系数Data&) const = default;
};
