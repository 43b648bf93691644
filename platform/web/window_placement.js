// Where the window goes in the page. The page's only work area is the
// viewport's width: the fixed window shrinks to fit a narrow screen and never
// grows. `scaler` holds `windowBox` and takes its scaled size, so that the
// page around it lays out as if it were that size.
function fitWindow(windowBox, scaler) {
  const width = windowBox.offsetWidth;
  const height = windowBox.offsetHeight;
  const scale = Math.min(1, (document.documentElement.clientWidth - 8) / width);
  windowBox.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
  scaler.style.width = width * scale + "px";
  scaler.style.height = height * scale + "px";
}
