// The operator's web site, as far as the client leads a player to it: the hall's "Web site" button opens its home
// page, and on a desktop the settings' "E-mail us" opens its support page in place of a mail.

#include "sandbox/feature.h"

namespace sandbox {
namespace {

constexpr std::string_view Head = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Morvane</title>
<style>
body { margin: 0; font-family: sans-serif; color: #fff; background: linear-gradient(#174a80, #0a2547); min-height: 100vh; }
main { max-width: 40em; margin: 0 auto; padding: 3em 1.5em; line-height: 1.5; }
h1 { color: #ffc93c; font-size: 2.6em; margin: 0 0 0.3em; }
a { color: #fff3b0; }
</style></head><body><main>
)";

constexpr std::string_view Foot = "</main></body></html>\n";

HttpReply Page(std::string_view body) {
    std::string html;
    html.append(Head).append(body).append(Foot);
    return {200, std::move(html), "text/html; charset=utf-8"};
}

class WebSite final : public Feature {
public:
    explicit WebSite(Sandbox& sandbox) : Feature(sandbox) {
        OnGet("/", &WebSite::Home);
        OnGet("/support", &WebSite::Support);
    }

private:
    HttpReply Home(const HttpRequest&) {
        return Page(R"(<h1>Morvane</h1>
<p>Four captains, one sea, and a cannon each. This is the sandbox that stands in for the game's servers on this
machine: its gold is play money, and nothing that happens here leaves it.</p>
<p>Something not right? See the <a href="/support">support page</a>.</p>
)");
    }

    HttpReply Support(const HttpRequest&) {
        return Page(R"(<h1>Support</h1>
<p>The sandbox has no support team to write to: it keeps your account and its gold in its data file, on this
machine.</p>
<p>To tell the makers what went wrong, use <strong>Feedback</strong> in the game's settings, and give the ID that you
see beside your picture.</p>
<p><a href="/">Back to the home page</a></p>
)");
    }
};

SANDBOX_FEATURE(WebSite);

}  // namespace
}  // namespace sandbox
