// The maker's website: opened by the website button, named in the closing message.
#pragma once

#include <string_view>

inline constexpr std::string_view WebsiteAddress = "https://orvak.example.com/";
inline constexpr std::string_view WebsiteButtonCaption = "Visit our website";
