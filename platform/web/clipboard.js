// Puts a text the model asks to copy on the clipboard, in the person's click
// or key press: through the asynchronous clipboard where the browser has it,
// else (or when it refuses) by the copy command, whose copy event carries the
// text, so that neither the focus nor a selection moves.
function copyToClipboard(text) {
  const byCommand = () => {
    const put = (event) => {
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
    };
    document.addEventListener("copy", put);
    try {
      if (!document.execCommand("copy")) console.warn("the browser did not copy the text");
    } finally {
      document.removeEventListener("copy", put);
    }
  };
  if (navigator.clipboard && typeof navigator.clipboard.writeText === "function")
    navigator.clipboard.writeText(text).catch(byCommand);
  else byCommand();
}
