//+------------------------------------------------------------------+
//| HaldenSample.mq4                                                 |
//| A panel beside the chart that talks to this expert: every tick    |
//| puts the price into Queue 1, the page answers in Queue 2, and the |
//| page places a price marker. The expert also adds a Navigator      |
//| entry. Everything it made is removed in OnDeinit.                 |
//+------------------------------------------------------------------+
#property strict
#property description "Halden sample: a panel, queues, a marker and a Navigator entry"

#include <Halden.mqh>

input int PanelId = 1001;          // the page the panel server shows (mql4/pages/sample.html)
input int NavigatorEntryId = 4711; // any number that no other program of the terminal uses

// Panel flags: 0x4 runs the chart's programs every 300 ms while the panel
// is open, so the queue is read between ticks too. Without 0x400 (embedded)
// or 0x2000 (overlay) the panel takes the chart's tab.
const int PanelFlags = 0x4;

int chartWindow = 0;

int OnInit()
  {
   chartWindow = (int)ChartGetInteger(0, CHART_WINDOW_HANDLE);
   if(chartWindow == 0)
      return(INIT_FAILED);

   // 1: started (or shown again); 0: refused, e.g. a second panel on the chart.
   if(HaldenDisplayBrowser(chartWindow, PanelId, "Halden sample", 0, PanelFlags, Symbol()) != 1)
      Print("The panel was refused");

   // A web address opens in the user's browser on a double-click.
   int added = HaldenAddToNavigator(chartWindow, "Halden|Sample help", NavigatorEntryId,
                                    "https://example.com/halden-sample");
   if(added != 0 && added != 3)
      Print("No Navigator entry: ", added);

   EventSetTimer(1);
   return(INIT_SUCCEEDED);
  }

void OnDeinit(const int reason)
  {
   EventKillTimer();
   RemoveFromNavigator(chartWindow, NavigatorEntryId);
   // Removes the panel and the markers its page put on this chart.
   RemoveBrowser(chartWindow);
  }

void OnTick()
  {
   // The page places its marker from the price scale the expert keeps up
   // to date: top price, then bottom price.
   string scale = DoubleToString(ChartGetDouble(0, CHART_PRICE_MAX), Digits) + "|" +
                  DoubleToString(ChartGetDouble(0, CHART_PRICE_MIN), Digits);
   HaldenSetProperty(chartWindow, "WindowDimensions", scale);

   // 2 stored; 1 the page is not up yet; 0 no panel. A later call replaces
   // what the page has not read yet.
   HaldenSetQueue1(chartWindow, Symbol() + " " + DoubleToString(Bid, Digits));
   ReadAnswers();
  }

void OnTimer()
  {
   ReadAnswers();
  }

// The page's answers and the marker reports; each read empties the queue.
void ReadAnswers()
  {
   string answer = HaldenGetQueue2(chartWindow);
   if(answer != "")
      Print("Page: ", answer);
   string action = HaldenGetProperty(chartWindow, "MarkerAction");
   if(action != "")
     {
      Print("Marker: ", action);
      HaldenSetProperty(chartWindow, "MarkerAction", "");
     }
  }
