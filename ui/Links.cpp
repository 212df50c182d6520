/*
 * Builds the web addresses and the mailto links that the windows open through the shell.
 */
#include "ui/Links.h"

#include "Settings.h"

namespace vocablix {

std::string MakerSite() { return std::string("http://") + settings::kMakerHost; }
std::string ProductPage() { return MakerSite() + "/vocablix/index.htm"; }
std::string MailTo(const std::string& address) { return "mailto:" + address; }

}  // namespace vocablix
