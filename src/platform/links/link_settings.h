#pragma once

#include <string>
#include <string_view>

#include "platform/settings/settings.h"

namespace Korvane::Gushmore {

/// What a link setting holds: the address of a page, or a mail address that a mailto link is made for.
enum class LinkKind { Page, Mail };

/// A setting that holds a link for the player to open.
struct LinkSetting {
  std::string_view name;
  LinkKind kind;
};

/// Every link setting. The store's page is opened by the rating, the others by the settings' buttons.
inline constexpr LinkSetting kLinkSettings[] = {{"store_page_url", LinkKind::Page}, {"contact_mail", LinkKind::Mail},
                                                {"vk_url", LinkKind::Page},         {"instagram_url", LinkKind::Page},
                                                {"youtube_url", LinkKind::Page},    {"facebook_url", LinkKind::Page}};

/// Throws `std::invalid_argument` when no link setting has this name.
const LinkSetting& LinkSettingNamed(std::string_view name);

/// What the link setting holds that can be opened: a page's link as written (http, https, or mailto and a mail
/// address), or a mail address without its "mailto:". Empty when the setting is empty or holds no such link.
std::string UsableLink(const AppSettings& settings, std::string_view name);

/// Names each link setting that holds something other than its kind of link.
void WarnOfUnusableLinks(const AppSettings& settings);

}  // namespace Korvane::Gushmore
