// Fills in the card that a post carries: a topic, a service message, a video, a vote or a link.
#pragma once

class DynamicResponseData;
class FeedDownloads;
class QString;
class TemplateValues;
class VideoShareData;

/// Shows the section of the post's card and hides the other four. Pictures that are not on disk are fetched.
void addCardValues(TemplateValues& values, const DynamicResponseData& post, FeedDownloads& downloads);

/// Puts the preview's URL into the placeholder, or hides and fetches the preview. Tells whether it is on disk.
bool addVideoPreview(TemplateValues& values, const QString& placeholder, const VideoShareData& video,
                     FeedDownloads& downloads);
