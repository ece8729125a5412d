// Where the level flow asks for an interstitial between levels; the interstitial pacing decides.
#pragma once

struct IInterstitialWantToShowStream {
    virtual ~IInterstitialWantToShowStream() = default;
    virtual void Show() = 0;
};

// Bound while no interstitial pacing is composed: logs the request.
class InterstitialWantToShowLog final : public IInterstitialWantToShowStream {
public:
    void Show() override;
    int Requests() const { return _requests; }

private:
    int _requests = 0;
};
