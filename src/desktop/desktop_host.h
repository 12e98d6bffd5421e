// Stands in for the phone's services: it shows no adverts and uses no network.
#pragma once

#include "engine/ports/host.h"

#include <thread>

namespace bw {

class DesktopHost final : public Host {
public:
    explicit DesktopHost(bool opensLinks) : opensLinks_(opensLinks) {}

    /// The levels are laid out for a phone's tall screen, and several cannot be played on any other.
    TargetPlatform platform() const override { return TargetPlatform::Android; }
    std::string call(const HostMethod& method, const HostArguments& arguments) override;
    void openUrl(const std::string& url) override;
    void startAnalytics() override;
    void reportScreen(const std::string& name) override;

private:
    void grantRewardSoon();

    bool opensLinks_;
    std::jthread video_;
};

} // namespace bw
