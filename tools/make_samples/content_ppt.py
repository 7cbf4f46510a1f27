"""PowerPoint 97-2003 templates (.pot)."""

from catalog import register
from odfgen import SLIDE_H, SLIDE_W, ImpressDoc, P

W, H = SLIDE_W, SLIDE_H


def ppt(category, name, **kw):
    return register("PowerPoint", category, name, **kw)


# --------------------------------------------------------------------------
# Looks: each one draws the master background objects and the title slide.

def band_master(m, t):
    """Light page, coloured band on top, thin footer line."""
    m.rect(0, 0, W, 0.45, t["accent"])
    m.rect(0, 0.45, W, 0.12, t["accent2"])
    m.line(1.2, H - 1.3, W - 1.2, H - 1.3, t["accent2"], 0.03)
    m.text(1.2, H - 1.2, 14, 0.8, t.get("footer", "〔公司名稱〕"), size=10, color="#7F7F7F", font="sans")


def side_master(m, t):
    """Dark vertical strip on the left."""
    m.rect(0, 0, 0.9, H, t["accent"])
    m.rect(0.9, 0, 0.15, H, t["accent2"])
    m.text(W - 9.2, H - 1.1, 8.2, 0.7, P(t.get("footer", "〔公司名稱〕"), align="end"), size=10,
           color="#7F7F7F", font="sans")


def dark_master(m, t):
    """Dark background with a light accent line under the title."""
    m.rect(1.2, 3.0, 3.5, 0.12, t["accent2"])
    m.text(1.2, H - 1.2, 14, 0.8, t.get("footer", "〔公司名稱〕"), size=10, color="#A6A6A6", font="sans")


def title_slide(d, title, subtitle, kicker=None, style="band"):
    t = d.theme
    s = d.slide("標題投影片")
    if style == "band":
        s.rect(0, 0, W, H, "#FFFFFF")
        s.rect(0, 5.6, W, 7.2, t["accent"])
        s.rect(0, 12.8, W, 0.3, t["accent2"])
        if kicker:
            s.text(1.8, 4.2, 20, 1.2, kicker, size=16, color=t["accent"], bold=True, font="sans")
        s.placeholder("title", 1.6, 6.2, W - 3.2, 4.0, title, size=40, bold=True, color="#FFFFFF", font="sans")
        s.placeholder("subtitle", 1.6, 10.0, W - 3.2, 2.2, subtitle, size=20, color=t["light"], font="sans")
        s.text(1.8, 14.5, 20, 2.0, ["〔報告人姓名〕　〔職稱〕", "〔年／月／日〕"], size=14, color="#595959",
               font="sans")
    elif style == "side":
        s.rect(0, 0, W * 0.42, H, t["accent"])
        s.rect(W * 0.42, 0, 0.3, H, t["accent2"])
        s.ellipse(W * 0.42 - 8.4, 2.4, 6.4, 6.4, t["accent2"])
        s.text(1.2, 12.5, 9.0, 3.0, [P(t.get("footer", "〔公司名稱〕"), bold=True), P("〔年／月／日〕")],
               size=14, color="#FFFFFF", font="sans")
        if kicker:
            s.text(W * 0.42 + 1.4, 4.0, 13, 1.2, kicker, size=16, color=t["accent"], bold=True, font="sans")
        s.placeholder("title", W * 0.42 + 1.2, 5.3, W * 0.58 - 2.2, 5.5, title, size=36, bold=True,
                      color=t["title"], font="sans")
        s.placeholder("subtitle", W * 0.42 + 1.2, 11.0, W * 0.58 - 2.2, 3.0, subtitle, size=18, color="#595959",
                      font="sans")
    else:  # dark
        s.rect(0, 0, W, H, t["bg"])
        s.rect(0, H - 2.2, W, 2.2, t["accent"])
        s.rect(1.8, 10.6, 5.0, 0.15, t["accent2"])
        if kicker:
            s.text(1.8, 4.0, 20, 1.2, kicker, size=16, color=t["accent2"], bold=True, font="sans", spacing=3)
        s.placeholder("title", 1.6, 5.3, W - 3.2, 5.0, title, size=44, bold=True, color="#FFFFFF", font="sans")
        s.placeholder("subtitle", 1.6, 11.2, W - 3.2, 2.4, subtitle, size=20, color=t["light"], font="sans")
        s.text(1.8, H - 1.8, 20, 1.2, "〔公司名稱〕　｜　〔年／月／日〕", size=12, color="#FFFFFF", font="sans")
    return s


def bullet_slide(d, title, items, **kw):
    s = d.slide(title)
    s.title(title)
    s.bullets(items, **kw)
    return s


def cards_slide(d, title, cards, cols=None, y=3.8, h=None, colors=None):
    """A row (or grid) of coloured boxes: (heading, text)."""
    t = d.theme
    s = d.slide(title)
    s.title(title)
    n = len(cards)
    cols = cols or n
    rows = (n + cols - 1) // cols
    gap = 0.5
    w = (W - 2.4 - gap * (cols - 1)) / cols
    h = h or min(8.0, (H - y - 2.0 - gap * (rows - 1)) / rows)
    colors = colors or [t["accent"], t["accent2"]]
    for i, (head, body) in enumerate(cards):
        r, c = divmod(i, cols)
        x = 1.2 + c * (w + gap)
        yy = y + r * (h + gap)
        col = colors[i % len(colors)]
        s.rect(x, yy, w, 1.5, col, P(head, align="center"), size=20, bold=True, color="#FFFFFF", font="sans")
        s.rect(x, yy + 1.5, w, h - 1.5, t.get("card", "#F2F2F2"), [P(line, align="center") for line in body],
               valign="top", pad=0.4, size=15, color=t["text"], font="sans")
    return s


def bar_chart_slide(d, title, labels, values, unit, note=None):
    t = d.theme
    s = d.slide(title)
    s.title(title)
    x0, y0, cw, ch = 2.8, 4.0, W - 5.0, H - 8.0
    s.line(x0, y0 + ch, x0 + cw, y0 + ch, "#7F7F7F", 0.04)
    top = max(values) * 1.15
    for k in range(1, 5):
        yy = y0 + ch - ch * k / 4
        s.line(x0, yy, x0 + cw, yy, "#D9D9D9", 0.02)
        s.text(x0 - 2.4, yy - 0.4, 2.2, 0.8, P(f"{top * k / 4:,.0f}", align="end"), size=11, color="#7F7F7F")
    n = len(values)
    slot = cw / n
    for i, (lab, v) in enumerate(zip(labels, values)):
        bh = ch * v / top
        bx = x0 + i * slot + slot * 0.2
        col = t["accent"] if i < n - 1 else t["accent2"]
        s.rect(bx, y0 + ch - bh, slot * 0.6, bh, col)
        s.text(bx - 0.5, y0 + ch - bh - 0.9, slot * 0.6 + 1.0, 0.8, P(f"{v:,}", align="center"), size=13,
               bold=True, color=t["text"])
        s.text(bx - 0.5, y0 + ch + 0.15, slot * 0.6 + 1.0, 0.8, P(lab, align="center"), size=13, color=t["text"])
    s.text(x0 - 2.4, y0 - 1.0, 6, 0.8, f"單位：{unit}", size=11, color="#7F7F7F")
    if note:
        s.text(1.2, H - 2.9, W - 2.4, 1.0, note, size=13, color="#595959", italic=True)
    return s


def timeline_slide(d, title, steps):
    t = d.theme
    s = d.slide(title)
    s.title(title)
    y = 9.0
    s.rect(1.5, y - 0.1, W - 3.0, 0.2, t["accent2"])
    n = len(steps)
    span = (W - 3.0) / n
    for i, (when, what) in enumerate(steps):
        cx = 1.5 + span * (i + 0.5)
        s.ellipse(cx - 0.6, y - 0.6, 1.2, 1.2, t["accent"], stroke=(0.1, "#FFFFFF"))
        s.text(cx - span / 2, y - 2.6 if i % 2 == 0 else y + 1.0, span, 1.2, P(when, align="center"),
               size=18, bold=True, color=t["accent"], font="sans")
        s.text(cx - span / 2, y - 1.6 if i % 2 == 0 else y + 2.0, span, 3.0, P(what, align="center"),
               size=14, color=t["text"], font="sans")
    return s


def closing_slide(d, text, sub):
    t = d.theme
    s = d.slide("結語")
    s.rect(0, 6.0, W, 6.0, t["accent"])
    s.text(1.2, 6.8, W - 2.4, 2.6, P(text, align="center"), size=40, bold=True, color="#FFFFFF", font="sans",
           valign="middle")
    s.text(1.2, 9.4, W - 2.4, 1.6, P(sub, align="center"), size=18, color=t["light"], font="sans")
    return s


# --------------------------------------------------------------------------
# 行銷業務

@ppt("行銷業務", "產品發表會", check="新品發表會")
def product_launch():
    theme = dict(bg="#0F243E", accent="#C55A11", accent2="#F4B183", title="#FFFFFF", text="#F2F2F2",
                 light="#FBE5D6", card="#1F3A5F", footer="〔產品名稱〕新品發表會")
    d = ImpressDoc("產品發表會", theme, subject="新產品發表簡報", keywords=("產品", "發表會"), master_deco=dark_master)
    title_slide(d, "〔產品名稱〕新品發表會", "重新定義〔產品類別〕的使用體驗", kicker="NEW PRODUCT LAUNCH",
                style="dark")
    bullet_slide(d, "為什麼需要〔產品名稱〕", ["市場上的產品操作複雜，使用者平均需要兩週才能上手",
                                            "既有解決方案價格偏高，中小企業難以負擔",
                                            "客戶需要一套安全、簡單又能隨時擴充的工具"])
    cards_slide(d, "三大產品亮點", [("簡單", ["三分鐘完成設定", "直覺式操作介面"]),
                                  ("安全", ["全程資料加密", "符合資安規範"]),
                                  ("彈性", ["依需求擴充模組", "支援多種裝置"])])
    timeline_slide(d, "上市時程", [("5 月", "媒體試用"), ("6 月", "正式發表"), ("7 月", "門市開賣"),
                                  ("9 月", "企業方案"), ("12 月", "海外市場")])
    bullet_slide(d, "價格與方案", [("個人版：新臺幣〇,〇〇〇元", ["基本功能、一年保固"]),
                                  ("專業版：新臺幣〇,〇〇〇元", ["完整功能、兩年保固、優先客服"]),
                                  "企業版：依導入規模另行報價"])
    closing_slide(d, "敬請期待", "問題與討論　Q & A")
    return d


@ppt("行銷業務", "行銷策略簡報", check="SWOT")
def marketing_strategy():
    theme = dict(bg="#FFFFFF", accent="#C00000", accent2="#F4B183", title="#C00000", text="#262626",
                 light="#FFE5E5", footer="〔公司名稱〕行銷部")
    d = ImpressDoc("行銷策略簡報", theme, subject="年度行銷策略", keywords=("行銷", "策略", "SWOT"),
                   master_deco=band_master)
    title_slide(d, "〇〇〇年度行銷策略", "市場分析、目標與行動方案", kicker="行銷部　年度簡報")
    bullet_slide(d, "市場現況", ["整體市場規模約新臺幣〇〇億元，年成長〇％",
                                ("主要消費族群轉向線上通路", ["電商占比由〇％提升至〇％", "行動裝置下單超過六成"]),
                                "競爭者以價格促銷為主，品牌差異不明顯"])
    s = d.slide("SWOT 分析")
    s.title("SWOT 分析")
    boxes = [("優勢 Strengths", "品牌信任度高\n售後服務完整", "#C00000"),
             ("劣勢 Weaknesses", "線上通路經營經驗不足\n產品線較單一", "#ED7D31"),
             ("機會 Opportunities", "電商與社群購物成長\n政府數位轉型補助", "#70AD47"),
             ("威脅 Threats", "新進品牌低價競爭\n原物料成本上升", "#4472C4")]
    for i, (hd, body, col) in enumerate(boxes):
        r, c = divmod(i, 2)
        x, y = 1.2 + c * 11.7, 3.6 + r * 6.7
        s.rect(x, y, 11.3, 1.3, col, P(hd, align="center"), size=18, bold=True, color="#FFFFFF", font="sans")
        s.rect(x, y + 1.3, 11.3, 5.0, "#F2F2F2", [P(line, align="center") for line in body.split("\n")],
               size=16, color="#262626", font="sans")
    cards_slide(d, "行銷組合 4P", [("產品", ["推出年輕族群", "新系列"]), ("價格", ["會員分級", "優惠方案"]),
                                  ("通路", ["強化官網", "與電商平台"]), ("推廣", ["社群內容", "與網紅合作"])],
                colors=["#C00000", "#ED7D31", "#70AD47", "#4472C4"])
    bar_chart_slide(d, "預算與目標", ["第一季", "第二季", "第三季", "第四季"], [320, 450, 380, 520], "新臺幣萬元",
                    note="第四季配合週年慶加碼投放，預期帶動全年營收成長 15％。")
    bullet_slide(d, "下一步", ["〇月〇日前確認各季活動主題與預算", "成立跨部門專案小組，每月檢討成效",
                              "建立行銷成效儀表板，追蹤關鍵指標"])
    return d


# --------------------------------------------------------------------------
# 行政管理

@ppt("行政管理", "部門會議簡報", check="週會")
def department_meeting():
    theme = dict(bg="#FFFFFF", accent="#2E75B6", accent2="#9DC3E6", title="#1F4E79", text="#262626",
                 light="#DEEBF7", footer="〔部門名稱〕週會")
    d = ImpressDoc("部門會議簡報", theme, subject="部門週會", keywords=("會議", "週報"), master_deco=band_master)
    title_slide(d, "〔部門名稱〕週會", "〇〇〇年第〇週工作報告", kicker="WEEKLY MEETING")
    bullet_slide(d, "議程", ["上週工作回顧", "本週工作重點", "專案進度報告", "待決事項討論", "臨時動議"])
    s = d.slide("上週工作回顧")
    s.title("上週工作回顧")
    heads = ["工作項目", "負責人", "狀態"]
    rows = [("客戶滿意度調查", "〔姓名〕", "已完成"), ("年度預算編列", "〔姓名〕", "進行中"),
            ("新人教育訓練", "〔姓名〕", "已完成"), ("系統升級測試", "〔姓名〕", "延後")]
    widths = [11.0, 5.0, 5.0]
    y = 3.8
    x = 1.6
    for j, hd in enumerate(heads):
        s.rect(x, y, widths[j], 1.2, theme["accent"], P(hd, align="center"), size=16, bold=True, color="#FFFFFF",
               font="sans")
        x += widths[j] + 0.1
    for i, row in enumerate(rows):
        x = 1.6
        y += 1.3
        for j, v in enumerate(row):
            color = {"已完成": "#548235", "進行中": "#2E75B6", "延後": "#C00000"}.get(v, "#262626")
            s.rect(x, y, widths[j], 1.2, theme["light"] if i % 2 == 0 else "#F2F2F2",
                   P(v, align="start" if j == 0 else "center"), size=16, color=color, font="sans",
                   bold=j == 2)
            x += widths[j] + 0.1
    bullet_slide(d, "本週工作重點", ["完成年度預算初稿並送財務部審核", "啟動系統升級第二階段測試",
                                    ("準備下月客戶說明會", ["確認場地與議程", "寄發邀請函"])])
    cards_slide(d, "待決事項", [("議題一", ["〔說明需要決定的事項〕", "建議方案：〔　〕"]),
                              ("議題二", ["〔說明需要決定的事項〕", "建議方案：〔　〕"])])
    bullet_slide(d, "下次會議", ["時間：〇月〇日（星期〇）上午十點", "地點：〇樓第二會議室",
                                "請各組於前一天下午五點前更新進度資料"])
    return d


@ppt("行政管理", "新進員工訓練", check="始業訓練")
def onboarding():
    theme = dict(bg="#FFFFFF", accent="#548235", accent2="#A9D18E", title="#385723", text="#262626",
                 light="#E2F0D9", footer="〔公司名稱〕人力資源部")
    d = ImpressDoc("新進員工訓練", theme, subject="新進人員始業訓練", keywords=("訓練", "人資"),
                   master_deco=side_master)
    title_slide(d, "歡迎加入\n〔公司名稱〕", "新進員工始業訓練", kicker="WELCOME ON BOARD", style="side")
    bullet_slide(d, "課程大綱", ["公司簡介與經營理念", "組織架構介紹", "人事規章與差勤制度", "員工福利說明",
                                "資訊安全與保密規定"], x=2.0)
    s = d.slide("組織架構")
    s.title("組織架構", )
    t = theme
    s.rect(W / 2 - 3.0, 3.8, 6.0, 1.6, t["accent"], P("總經理", align="center"), size=18, bold=True,
           color="#FFFFFF", font="sans")
    s.line(W / 2, 5.4, W / 2, 6.6, "#7F7F7F", 0.05)
    depts = ["管理部", "業務部", "研發部", "客服部"]
    xs = [2.2 + i * 5.6 for i in range(4)]
    s.line(xs[0] + 2.3, 6.6, xs[-1] + 2.3, 6.6, "#7F7F7F", 0.05)
    for x, n in zip(xs, depts):
        s.line(x + 2.3, 6.6, x + 2.3, 7.6, "#7F7F7F", 0.05)
        s.rect(x, 7.6, 4.6, 1.5, t["accent2"], P(n, align="center"), size=17, bold=True, color="#262626", font="sans")
        s.rect(x, 9.5, 4.6, 4.0, t["light"], [P("〔主管姓名〕", align="center"), P("分機〇〇〇", align="center")],
               size=13, color="#404040", font="sans", valign="top")
    bullet_slide(d, "差勤制度", ["上班時間：09:00～18:00，彈性上班 30 分鐘", "請假請事先於系統提出申請",
                                ("加班須經主管核准", ["依法給付加班費或補休"])], x=2.0)
    cards_slide(d, "員工福利", [("保險", ["勞保、健保", "團體保險"]), ("獎金", ["三節獎金", "年終獎金"]),
                              ("成長", ["教育訓練", "進修補助"])])
    bullet_slide(d, "聯絡窗口", ["人事問題：人力資源部　分機〇〇〇", "資訊設備：資訊部　分機〇〇〇",
                                "薪資問題：財務部　分機〇〇〇"], x=2.0)
    return d


# --------------------------------------------------------------------------
# 簡報

@ppt("簡報", "商務簡報", check="方案比較")
def business_presentation():
    theme = dict(bg="#FFFFFF", accent="#1F4E79", accent2="#5B9BD5", title="#1F4E79", text="#262626",
                 light="#DEEBF7")
    d = ImpressDoc("商務簡報", theme, subject="一般商務簡報", keywords=("簡報", "商務"), master_deco=band_master)
    title_slide(d, "按一下以新增簡報標題", "按一下以新增副標題")
    bullet_slide(d, "大綱", ["背景說明", "現況分析", "解決方案", "效益評估", "結論與建議"])
    bullet_slide(d, "背景說明", [("第一層項目", ["第二層項目", "第二層項目"]), "第一層項目", "第一層項目"])
    s = d.slide("方案比較")
    s.title("方案比較")
    for i, (hd, items) in enumerate((("方案 A", ["導入時間短", "初期成本較低", "擴充性有限"]),
                                     ("方案 B", ["功能完整", "可分階段導入", "需要較多教育訓練"]))):
        x = 1.2 + i * 11.8
        s.rect(x, 3.6, 11.2, 1.4, theme["accent"] if i == 0 else theme["accent2"], P(hd, align="center"),
               size=20, bold=True, color="#FFFFFF", font="sans")
        s.placeholder("outline", x + 0.3, 5.3, 10.6, 9.0, items, size=18, color="#262626", font="sans", mb=0.3)
    bar_chart_slide(d, "營收趨勢", ["2020", "2021", "2022", "2023", "2024"], [820, 910, 1050, 1180, 1360],
                    "新臺幣百萬元")
    closing_slide(d, "謝謝聆聽", "〔姓名〕｜〔電子郵件〕｜〔電話〕")
    return d


@ppt("簡報", "專案提案", check="執行時程")
def project_proposal():
    theme = dict(bg="#FFFFFF", accent="#7030A0", accent2="#B4A7D6", title="#5B2C83", text="#262626",
                 light="#E4DFEC", footer="〔專案名稱〕提案")
    d = ImpressDoc("專案提案", theme, subject="專案提案簡報", keywords=("專案", "提案"), master_deco=side_master)
    title_slide(d, "〔專案名稱〕提案", "提升〔作業流程〕效率的解決方案", kicker="PROJECT PROPOSAL", style="side")
    bullet_slide(d, "問題與背景", ["目前〔作業流程〕仍以人工處理，平均每件需〇小時",
                                  "資料分散在不同系統，難以即時掌握進度", "客戶回覆時間過長，影響滿意度"], x=2.0)
    cards_slide(d, "專案目標", [("效率", ["處理時間縮短", "50％"]), ("品質", ["錯誤率降低", "至 1％ 以下"]),
                              ("滿意度", ["客戶滿意度", "提升至 90 分"])])
    timeline_slide(d, "執行時程", [("第 1 月", "需求確認"), ("第 2–3 月", "系統建置"), ("第 4 月", "測試導入"),
                                  ("第 5 月", "全面上線"), ("第 6 月", "成效評估")])
    bar_chart_slide(d, "預算需求", ["軟體", "硬體", "顧問", "訓練", "總計"], [180, 95, 120, 35, 430], "新臺幣萬元")
    bullet_slide(d, "預期效益與請求事項", ["每年節省人力成本約新臺幣〇〇〇萬元", "投資回收期約〇年",
                                         ("請求核准事項", ["專案預算新臺幣 430 萬元", "成立跨部門專案小組"])], x=2.0)
    return d


@ppt("簡報", "年終成果報告")
def year_end_review():
    theme = dict(bg="#262626", accent="#BF9000", accent2="#FFD966", title="#FFFFFF", text="#F2F2F2",
                 light="#FFF2CC", card="#3A3A3A", footer="〔公司名稱〕年終成果報告")
    d = ImpressDoc("年終成果報告", theme, subject="年度成果回顧", keywords=("年終", "成果", "報告"),
                   master_deco=dark_master)
    title_slide(d, "〇〇〇年度成果報告", "回顧這一年，展望新的一年", kicker="YEAR IN REVIEW", style="dark")
    s = d.slide("關鍵數據")
    s.title("年度關鍵數據")
    nums = [("新臺幣 13.6 億", "全年營收", "+15％"), ("1,280", "新增客戶", "+22％"), ("96 分", "客戶滿意度", "+4 分"),
            ("8 項", "新產品上市", "創新高")]
    for i, (n, lab, delta) in enumerate(nums):
        r, c = divmod(i, 2)
        x, y = 1.2 + c * 11.7, 3.8 + r * 6.2
        s.rect(x, y, 11.3, 5.6, theme["card"], [P(n, align="center", size=32, bold=True, color=theme["accent2"]),
                                                P(lab, align="center", size=16, color="#F2F2F2"),
                                                P(delta, align="center", size=14, color="#A9D18E")], font="sans")
    bullet_slide(d, "重要成就", ["完成北中南三區服務據點擴建", "取得 ISO 27001 資訊安全認證",
                                ("推出〔產品名稱〕系列", ["上市三個月銷售突破〇萬套"])])
    bullet_slide(d, "面臨的挑戰", ["原物料與人力成本持續上升", "市場競爭加劇，價格壓力增加",
                                  "數位轉型人才招募不易"])
    cards_slide(d, "明年度計畫", [("成長", ["營收目標", "成長 12％"]), ("創新", ["投入研發", "占營收 8％"]),
                                ("人才", ["培訓時數", "每人 40 小時"])], colors=["#BF9000", "#7F6000"])
    closing_slide(d, "感謝大家的努力", "一起迎接更好的一年")
    return d
