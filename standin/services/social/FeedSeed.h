// Fills the feed from the seed files, by playing their posts, likes and comments through its own rules.
#pragma once

namespace standin {

class Feed;
class FileService;

/// The pictures must be with the file service already: it is asked for their sizes.
void seedFeed(Feed& feed, const FileService& files);

} // namespace standin
