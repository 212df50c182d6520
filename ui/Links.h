#pragma once
// The maker's web addresses, built from the host name setting.
#include <string>

namespace vocablix {

std::string MakerSite();    // the site's root: "http://<host>"
std::string ProductPage();  // "http://<host>/vocablix/index.htm"
std::string MailTo(const std::string& address);

}  // namespace vocablix
