#include "interpreter/warnings.h"

#include "interpreter/console.h"

namespace quillo {

void Warnings::set_source(std::string_view text, std::uint32_t first_line) {
    map_ = std::make_unique<SourceMap>(text, first_line);
    origins_.clear();
}

void Warnings::set_source(std::string_view text, std::vector<LineOrigin> origins) {
    map_ = std::make_unique<SourceMap>(text, 1);
    origins_ = std::move(origins);
}

WatchSite* Warnings::site(std::uint32_t offset) {
    SourcePosition at = map_ ? map_->position(offset) : SourcePosition{};
    if (at.line - 1 < origins_.size()) {
        const LineOrigin& origin = origins_[at.line - 1];
        at.line = origin.line;
        at.column += origin.shift;
    }
    sites_.push_back(WatchSite{at, 0});
    return &sites_.back();
}

void Warnings::write(const WatchSite& site, const std::string& message) {
    ++places_;
    // Output written so far comes first, so that a warning stands after
    // what the program printed before it.
    write_diagnostic(format_warning(name_, site.at, message) + "\n");
}

void Warnings::finish() {
    if (events_ <= places_) return;
    write_diagnostic(name_ + ": warning: " + std::to_string(places_) +
                     (places_ == 1 ? " place gave" : " places gave") + " null " +
                     std::to_string(events_) + " times; each is shown once above\n");
}

} // namespace quillo
