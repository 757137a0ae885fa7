// One row of the interface text table 文字: a text key and its text in the three languages.
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 文字Data {
    // Row number 1 to 70.
    int ID = 0;
    // Text key, unique.
    std::string 说明;
    // Traditional Chinese text.
    std::string 中文;
    // Simplified Chinese text.
    std::string 简体中文;
    // English text.
    std::string 英文;

    文字Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    文字Data(int ID_, std::string 说明_, std::string 中文_, std::string 简体中文_,
             std::string 英文_)
        : ID(ID_),
          说明(std::move(说明_)),
          中文(std::move(中文_)),
          简体中文(std::move(简体中文_)),
          英文(std::move(英文_)) {}

    bool operator==(const 文字Data&) const = default;
};
