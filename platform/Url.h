// Handing a web address or a document to the desktop's opener.
#pragma once

#include <string>

// Web and file addresses ("http:", "https:", "file:" in any case) go on
// unchanged. Any other text is a document path: an anchor from the first '#'
// is set aside, the path is made absolute against the working directory and
// becomes "file://" + that path percent-encoded (every byte but A-Z a-z 0-9
// - . _ ~ and '/' as %XX) when it names an existing file or directory, else
// "http:" + the unchanged text; the anchor goes back on the end as it was.
std::string DocumentAddress(const std::string& text);

// Starts the desktop's opener (xdg-open, found on PATH) on DocumentAddress(text)
// as its one argument, never through a shell, with every signal at its default
// and none blocked, and with only its standard streams open, all on /dev/null.
// Does not wait for it, leaves no zombie, and reports nothing when there is no
// opener.
void OpenDocumentURL(const std::string& text);
